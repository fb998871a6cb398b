/*
 * Builds the map from layout element names to the texts they show. A fixed table pairs most names
 * with text ids, the heading is chosen by game and mode, and the version is added as it stands.
 * The table holds ids only: the strings are fetched, and upper-cased where asked, on each call, so
 * a map already handed out does not follow later changes.
 */
#include "MarodaKelvane/WindowTexts.h"

#include <QLocale>

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneDataCore/Foundation/Helpers.h"

namespace MarodaKelvane {
namespace {

using KelvaneData::Languages::GetString;
using KelvaneData::Localisation::TextId;
using KelvaneDataCore::GameType;

enum class Casing { AsWritten, Upper };

// Element points to a string literal, so a Caption can be copied and returned freely. An entry
// that names no casing keeps the text as written.
struct Caption {
    const char* Element;
    TextId Text;
    Casing Case = Casing::AsWritten;
};

// Each element name may stand here once, since a later entry would replace the earlier one in the
// map. A text id may recur: button_run and button_run2 share RunButton.
constexpr Caption Captions[] = {
    {"search_input", TextId::SearchPlaceholder},
    {"script_search_input", TextId::SearchPlaceholder},
    {"packageOptionHeader", TextId::OptionsHeader, Casing::Upper},
    {"button_editor", TextId::EditorButton},
    {"button_run", TextId::RunButton},
    {"button_scripts", TextId::ScriptsButton},
    {"button_restore", TextId::RestoreButton},
    {"button_pack", TextId::PackButton},
    {"button_conflicting", TextId::ConflictsButton},
    {"button_wesave", TextId::SaveWeapons},
    {"button_wedelete", TextId::DeleteWeapons},
    {"langEntryLastSave", TextId::LastSaveLabel, Casing::Upper},
    {"button_run2", TextId::RunButton},
    {"button_sadd", TextId::AddSave},
    {"button_sdel", TextId::DeleteSave},
    {"button_sren", TextId::RenameSave},
    {"button_ip_apply", TextId::ReselectButton},
    {"buttonEditor1", TextId::RewardEditor},
    {"buttonEditor2", TextId::WeaponEditor},
    {"buttonEditor3", TextId::SightEditor},
    {"buttonEditorBack", TextId::EditorBack},
    {"langEntrySelEditor", TextId::ChooseEditor},
    {"weaponsListSearch", TextId::WeaponSearchPlaceholder},
    {"button_resave", TextId::SaveRewards},
    {"button_redelete", TextId::DeleteRewards},
    {"button_sesave", TextId::SaveSights},
    {"button_sedelete", TextId::DeleteSights},
    {"noPkgsTextC1", TextId::NoPackagesGetSome},
    {"noPkgsTextC2", TextId::NoPackagesHowToAdd},
    {"pictureMissing", TextId::PictureMissing},
    {"pictureUnreadable", TextId::PictureUnreadable},
    {"pickerOpen", TextId::PickerOpen},
    {"pickerSave", TextId::PickerSave},
    {"pickerChoose", TextId::PickerChoose},
    {"pickerCancel", TextId::Cancel},
    {"pickerUp", TextId::PickerUp},
    {"pickerFileNameLabel", TextId::PickerFileName},
    {"pickerFilterLabel", TextId::PickerFilter},
    {"pickerHiddenFolders", TextId::PickerShowHiddenFolders},
    {"pickerHiddenFiles", TextId::PickerShowHiddenFiles},
};

/// In saves mode the window is the saves panel alone, and its heading says so.
Caption Heading(GameType type, bool savesMode) {
    // Both modes fill the same element and share the game's casing: VT4 in saves mode gives
    // SavesHeaderVT4 in upper case, VT2 outside it gives HeaderVT2 as written.
    const auto heading = [&](TextId main, TextId saves, Casing casing = Casing::AsWritten) {
        return Caption{"langEntryHeader", savesMode ? saves : main, casing};
    };
    switch (type) {
        case GameType::VT2: return heading(TextId::HeaderVT2, TextId::SavesHeaderVT2);
        case GameType::VT3: return heading(TextId::HeaderVT3, TextId::SavesHeaderVT3);
        case GameType::VT4: return heading(TextId::HeaderVT4, TextId::SavesHeaderVT4, Casing::Upper);
        case GameType::VTOK: return heading(TextId::HeaderVTOK, TextId::SavesHeaderVTOK, Casing::Upper);
        case GameType::VT5: return heading(TextId::HeaderVT5, TextId::SavesHeaderVT5);
        case GameType::VTSM: return heading(TextId::HeaderVTSM, TextId::SavesHeaderVTSM);
        case GameType::VT6: return heading(TextId::HeaderVT6, TextId::SavesHeaderVT6, Casing::Upper);
    }
    // A value that matches no case gets the VT5 heading, so the window is never left without one.
    return heading(TextId::HeaderVT5, TextId::SavesHeaderVT5);
}

QString Localised(const Caption& caption) {
    const QString text = GetString(caption.Text);
    // Upper-casing goes through the default QLocale rather than QString, because the mapping can
    // depend on the language: a Turkish i becomes a dotted İ.
    return caption.Case == Casing::Upper ? QLocale().toUpper(text) : text;
}

}  // namespace

QVariantMap WindowTexts(GameType type, bool savesMode) {
    QVariantMap texts;
    const Caption heading = Heading(type, savesMode);
    texts.insert(heading.Element, Localised(heading));
    for (const Caption& caption : Captions)
        texts.insert(caption.Element, Localised(caption));
    // Not a Caption, because it has no text id and is the same in every language.
    texts.insert("versionText", VersionText());
    return texts;
}

QString VersionText() {
    // The build's version is decoded as UTF-8 and gets its prefix here, so 1.2 would show as v1.2.
    return "v" + QString::fromUtf8(KelvaneDataCore::BuildVersion);
}

}  // namespace MarodaKelvane
