/*
 * Builds a layout in layers: the edition's base description box, then the option panel and heading
 * from a fixed table by option count, then the changes of the requested layout. Later steps
 * overwrite only the fields they name, so their order matters and the rest keeps its base value.
 * No state is kept between calls.
 */
#include "MarodaKelvane/PanelLayout.h"

#include <algorithm>

namespace MarodaKelvane {
namespace {

using KelvaneData::PanelState;
using KelvaneDataCore::GameType;

/// The option panel for one, two, and three or more options.
struct OptionRoom {
    // As the panel grows for more options its top moves up by about as much, so the lower edge
    // hardly shifts: 45 + 770, 90 + 725 and 200 + 620 give 815, 815 and 820.
    qreal PanelHeight;
    qreal PanelTop;
    qreal HeaderLeft;
    qreal HeaderTop;
    qreal DescriptionHeight;
};

struct EditionRooms {
    qreal PanelRight;
    OptionRoom Rooms[3];
};

EditionRooms RoomsOf(GameType type) {
    switch (type) {
        case GameType::VTSM:
            return {27, {{65, 770, 630, 735, 630}, {130, 705, 630, 675, 570}, {220, 610, 630, 575, 480}}};
        case GameType::VT3:
        case GameType::VT5:
            return {27, {{45, 770, 630, 725, 630}, {90, 725, 630, 680, 585}, {200, 620, 630, 575, 480}}};
        case GameType::VT4:
        case GameType::VTOK:
            return {27, {{50, 780, 630, 740, 640}, {100, 730, 630, 690, 590}, {200, 630, 630, 590, 490}}};
        case GameType::VT6:
            return {20, {{60, 780, 630, 740, 635}, {120, 725, 630, 685, 580}, {280, 560, 630, 520, 415}}};
        case GameType::VT2:
            return {140, {{60, 790, 820, 760, 617}, {100, 750, 820, 720, 577}, {200, 640, 820, 600, 457}}};
    }
    // Reached only by a value that no case lists. VT5 returns inside the switch, so the call goes
    // one level deep.
    return RoomsOf(GameType::VT5);
}

PanelLayout Base(GameType type) {
    // Vantrel 2's starts a clear gap below the feet of its title.
    if (type == GameType::VT2)
        return {.DescriptionMargin = {0, 140, 140, 0}, .DescriptionWidth = 640, .DescriptionHeight = 707};
    return {.DescriptionMargin = {0, type == GameType::VT6 ? 100.0 : 90.0, 27, 0}};
}

}  // namespace

PanelLayout PanelLayout::Of(GameType type, PanelState::Layout layout, int optionCount) {
    PanelLayout result = Base(type);
    // A hidden panel, or one without options, keeps the room of three.
    const EditionRooms rooms = RoomsOf(type);
    // One option takes index 0, two take 1, and five are cut to 3 and take 2. Zero or a negative
    // count also takes 2, so the index stays inside the array.
    const OptionRoom& room = rooms.Rooms[optionCount > 0 ? std::min(optionCount, 3) - 1 : 2];
    result.OptionsHeight = room.PanelHeight;
    result.OptionsMargin = {0, room.PanelTop, rooms.PanelRight, 0};
    result.HeaderMargin = {room.HeaderLeft, room.HeaderTop, 27, 0};
    switch (layout) {
        case PanelState::Layout::Base: break;
        case PanelState::Layout::Options:
            result.OptionsShown = true;
            // Without options the description keeps its base height, 725 in most editions, though
            // the panel is marked as shown.
            if (optionCount > 0)
                result.DescriptionHeight = room.DescriptionHeight;
            break;
        case PanelState::Layout::FirstRun:
            if (type == GameType::VT2) {
                result.DescriptionMargin = {0, 180, 140, 0};
                result.DescriptionWidth = 640;
                result.DescriptionHeight = 290;
            } else {
                result.DescriptionMargin = {0, 150, 40, 0};
                result.DescriptionWidth = 900;
                result.DescriptionHeight = 260;
            }
            break;
        case PanelState::Layout::Wiki:
            result.DescriptionMargin = {0, 100, 27, 0};
            result.DescriptionHeight = type == GameType::VT6 ? 690 : 660;
            break;
    }
    return result;
}

QVariantMap PanelLayout::ToMap() const {
    const auto list = [](const QList<qreal>& margin) { return QVariant::fromValue(margin); };
    return {{"descriptionMargin", list(DescriptionMargin)},
            {"descriptionWidth", DescriptionWidth},
            {"descriptionHeight", DescriptionHeight},
            {"optionsShown", OptionsShown},
            {"optionsMargin", list(OptionsMargin)},
            {"optionsHeight", OptionsHeight},
            {"headerMargin", list(HeaderMargin)}};
}

}  // namespace MarodaKelvane
