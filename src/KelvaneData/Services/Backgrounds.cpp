/*
 * Picks the picture to show from a stored number and writes back the number for the next call.
 */
#include "KelvaneData/Services/Backgrounds.h"

#include <map>

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr int Locked = 100;

const std::map<GameType, int> PictureCounts = {{GameType::VT2, 0},  {GameType::VT3, 4},  {GameType::VT4, 4},
                                               {GameType::VTOK, 1}, {GameType::VT5, 15}, {GameType::VTSM, 15},
                                               {GameType::VT6, 1}};

}  // namespace

void Backgrounds::RandomBackground(int& setting) {
    // Throws for a type that the table lacks.
    const int count = PictureCounts.at(m_type);
    if (count == 0)
        return;
    const bool locked = setting >= Locked;
    const int wanted = locked ? setting - Locked : setting;
    // With 4 pictures, 3 shows picture 3 and becomes 4; 4 is out of range, so it shows picture 0
    // and becomes 1. 102 shows picture 2 and stays 102.
    m_index = wanted >= 0 && wanted < count ? wanted : 0;
    setting = m_index + (locked ? Locked : 1);
    emit indexChanged();
}

}  // namespace KelvaneData
