#include "Windows/WindowTest.h"

namespace {

/// An edition's option row, and how many values get a mark in it.
struct OptionRoom {
    const char* Name;
    int Marks;
};

const OptionRoom OptionRooms[] = {
    {"VT5", 10},
    {"VTSM", 12},
    {"VT6", 24},
};

using OptionRow = TestSupport::WindowTestWith<OptionRoom>;

TEST_P(OptionRow, MarksNoMoreValuesThanTheRowHasRoomFor) {
    auto& app = StartOnSamples(GetParam().Name);

    app.Click("search_input");
    app.Type("Living Weather");
    app.Hover("ic > \"Living Weather\"");
    app.WaitForProperty("packageOptionName0", "text", "Length of a day");  // 30 values
    app.Hover("packageOptionName0");
    app.WaitFor("packageOptionNext0");
    EXPECT_EQ(app.Count("packageOptionPanel0 > SelectButtonRect"), GetParam().Marks);
}

INSTANTIATE_TEST_SUITE_P(Editions, OptionRow, testing::ValuesIn(OptionRooms),
                         [](const testing::TestParamInfo<OptionRoom>& room) { return room.param.Name; });

using VT6OptionRow = TestSupport::WindowTest;

TEST_F(VT6OptionRow, ShowsItsArrowsAndSquaresOnlyWithinItsFrame) {
    auto& app = StartOnSamples("vt6");
    app.Hover("ic > \"Clear Skies\"");
    const QRect row = app.WaitFor("packageOption0");
    ASSERT_EQ(row.size(), QSize(935, 60));

    // Where the pointer goes in the row, one after the other, so that each place changes what shows.
    const struct {
        int X;
        int Y;
        bool Controls;
    } places[] = {
        {15, 30, true},    // on the name
        {2, 30, false},    // on the margin left of the frame
        {700, 30, true},   // among the squares
        {700, 2, false},   // on the margin above them
        {928, 30, true},   // just inside the frame's right edge
        {932, 30, false},  // just outside it
        {300, 53, true},   // just above the frame's lower edge
        {300, 57, false},  // just below it
    };
    for (const auto& place : places) {
        Desktop.Xdotool({"mousemove", QString::number(row.x() + place.X), QString::number(row.y() + place.Y)});
        if (place.Controls)
            app.WaitFor("packageOptionNext0");
        else
            app.WaitUntilGone("packageOptionNext0");
        EXPECT_TRUE(app.IsShown("packageOption0 > btnborder")) << place.X << ',' << place.Y;
    }
    app.Hover("langEntryHeader");
    app.WaitUntilGone("packageOption0 > btnborder");
}

}  // namespace
