# The family names that the themes use, each with the openly licensed face behind it (a package in package.json) and
# the weights that are needed.
set(KELVANE_FONTS
    "Nunito             | nunito                | 400Regular 700Bold"
    "VT Text            | barlow                | 400Regular 500Medium 700Bold"
    "VT Sans            | figtree               | 400Regular 500Medium 700Bold"
    "VT Narrow          | roboto-condensed      | 400Regular 500Medium 700Bold"
    "VT Common          | barlow-semi-condensed | 400Regular 700Bold"
    "VT Titling         | barlow-condensed      | 600SemiBold"
    "VTZ                | oswald                | 500Medium"
    "VTZ Title          | bebas-neue            | 400Regular"
    "VT Typewriter      | courier-prime         | 400Regular 700Bold"
    "VT Stamp           | special-elite         | 400Regular"
    "VT Hand            | patrick-hand          | 400Regular"
    "Vantrel            | russo-one             | 400Regular"
    "Vantrel 3 Title    | anton                 | 400Regular"
    "Nanum Brush Script | nanum-brush-script    | 400Regular")

# Embeds every face as :/fonts/<family>/<weight>.ttf.
function(kelvane_embed_fonts target)
    set(pairs "")
    foreach(row IN LISTS KELVANE_FONTS)
        string(REGEX REPLACE " *\\| *" ";" row "${row}")
        list(POP_FRONT row family package weights)
        separate_arguments(weights)
        foreach(weight IN LISTS weights)
            file(GLOB_RECURSE face ${PROJECT_SOURCE_DIR}/node_modules/@expo-google-fonts/${package}/*_${weight}.ttf)
            if(NOT face)
                message(FATAL_ERROR "The font ${package} ${weight} is not installed. Run scripts/setup.")
            endif()
            list(APPEND pairs "fonts/${family}/${weight}.ttf" ${face})
        endforeach()
        # The faces' licences ask that their text travels with every copy.
        set(folder ${PROJECT_SOURCE_DIR}/node_modules/@expo-google-fonts/${package})
        if(EXISTS ${folder}/LICENSE_FONT)
            install(FILES ${folder}/LICENSE_FONT DESTINATION bin/licences RENAME font-${package}.txt)
        endif()
    endforeach()
    kelvane_embed(${target} ${target}Fonts ${pairs})
endfunction()
