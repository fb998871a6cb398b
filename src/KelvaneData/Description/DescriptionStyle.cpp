/*
 * Builds the look of an edition's descriptions from a table keyed by GameType: a shared style
 * sheet with that edition's header rule appended, a red tone and the path of a picture frame. The
 * ::name:color:: marks in the CSS are left unfilled, so the result is a template and not finished
 * CSS. An edition needs a row in the table before Of is called for it.
 */
#include "KelvaneData/Description/DescriptionStyle.h"

#include <map>

#include "KelvaneData/QtText.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr const char* CommonCss = R"(
            body {color: ::text:color::; margin: 0; font-family: 'VT Sans'; font-size: 17px; padding: 2px;}
            table {border-collapse:collapse;}
            table, table th, table td {padding:3px;}
            table.bdr, table.bdr th, table.bdr td {border:1px solid #dcdcdc;}
            ol, ul, p {margin-top:0;padding-top:0;}
            img {max-width:100%;}
            a,a:link,a:visited,a:hover,a:active {color: ::main:color::;}
            strong {font-family: 'VTZ';})";

constexpr const char* UsualHeader =
    ".header-text {color: ::header:color::;font-size:25px;font-family:VTZ;margin-bottom:10px}";
// The body rule here follows the one in CommonCss and so wins: text is 20px instead of 17px.
constexpr const char* NotebookHeader =
    ".header-text {color: ::header:color::;font-size:25px;margin-bottom:10px;font-family:'VT Typewriter';} "
    "body {font-family: 'VT Hand';font-size: 20px;}";
constexpr const char* UnderlinedHeader =
    ".header-text {color: ::header:color::;font-size:24px;margin-bottom:10px;font-family:'VT Titling';"
    "padding-left:10px;border-bottom: 3px solid ::header:color::;text-transform: uppercase;}";

// A row that leaves members out keeps these defaults, so {"_vt3"} means the usual header and
// #ff0000.
struct Look {
    const char* FrameSuffix;
    const char* HeaderCss = UsualHeader;
    const char* RedColor = "#ff0000";
};

const std::map<GameType, Look> Looks = {
    {GameType::VT2, {"_vt2", NotebookHeader, "#aa0000"}},
    {GameType::VT3, {"_vt3"}},
    {GameType::VT4, {"_vt4"}},
    {GameType::VTOK, {"_vtok"}},
    {GameType::VT5, {""}},
    {GameType::VTSM, {"_sm"}},
    {GameType::VT6, {"_vt6", UnderlinedHeader}},
};

}  // namespace

DescriptionStyle DescriptionStyle::Of(GameType type) {
    // Throws std::out_of_range for a type without a row.
    const Look& look = Looks.at(type);
    return {.RedColor = look.RedColor,
            .DescriptionCss = QString(CommonCss) + look.HeaderCss,
            .PictureFrame = QString(":/qt/qml/%1Kelvane/Resources/Textures/tx_picture_outer%2.png")
                                .arg(ToQString(GameProfile::Of(type).EditionTag), look.FrameSuffix)};
}

}  // namespace KelvaneData
