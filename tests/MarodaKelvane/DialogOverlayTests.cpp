/*
 * Presses the overlay's buttons from code while coroutines wait for the answers. A detached flow
 * runs up to its first wait, WaitUntil then lets time pass until the overlay reaches a state, and
 * a press lets the flow go on. Besides single answers, the tests cover what happens between
 * dialogs: fading, taking over from the last one, and presses that come too late or too early.
 */
#include <QElapsedTimer>
#include <QTimer>

#include <gmock/gmock.h>

#include <QCoro/QCoroTimer>

#include "ControllerDriver/Session.h"
#include "MarodaKelvane/DialogOverlay.h"

namespace {

using namespace std::chrono_literals;
using ControllerDriver::WaitUntil;
using KelvaneDataCore::GameType;
using MarodaKelvane::DialogOverlay;

struct Overlay : testing::Test {
    DialogOverlay Dialog{GameType::VT5, [](const QString& current) { return current + "+"; }};

    /// Runs `ask` and presses the buttons given while its dialog is open.
    bool Answer(const std::function<QCoro::Task<bool>()>& ask, const std::function<void()>& press) {
        bool result = false;
        bool done = false;
        auto flow = [&]() -> QCoro::Task<> {
            auto asking = ask();
            result = co_await asking;
            done = true;
        };
        KelvaneData::Detach(flow());
        // A press before the buttons are enabled is ignored, so waiting for Shown alone could
        // leave the flow without an answer for ever.
        WaitUntil([&] { return Dialog.Shown() && Dialog.ButtonsEnabled(); });
        press();
        // The flow writes to locals of this method, so it has to end before the method returns.
        WaitUntil([&] { return done; });
        return result;
    }

    QCoro::Task<bool> Question() { return Dialog.ShowDialog({"Title", "Sure?", "Yes", "No"}); }
};

TEST_F(Overlay, TheFirstAnswerStandsAndTheNextDialogStartsUnanswered) {
    EXPECT_TRUE(Answer([this] { return Question(); },
                       [this] {
                           Dialog.button_ok_Click();
                           Dialog.button_nok_Click();  // while it fades out
                       }));
    // The first dialog has to be gone before the next one opens, so that the next starts from a
    // hidden overlay and does not take over.
    WaitUntil([&] { return !Dialog.Shown(); });

    EXPECT_FALSE(Answer([this] { return Question(); }, [this] { Dialog.button_nok_Click(); }));

    // Closed by its owner, a question has no answer, whatever the one before it had.
    EXPECT_TRUE(Answer([this] { return Question(); }, [this] { Dialog.button_ok_Click(); }));
    EXPECT_FALSE(Answer([this] { return Question(); }, [this] { KelvaneData::Detach(Dialog.DialogClose()); }));
}

TEST_F(Overlay, AnInputDialogStartsEmptyAndGivesWhatWasTyped) {
    std::optional<QString> typed;
    bool done = false;
    auto flow = [&]() -> QCoro::Task<> {
        auto asking = Dialog.ShowInputDialog({"Name", "A name for the save", "OK", "Cancel"});
        typed = co_await asking;
        done = true;
    };
    // This is set before the dialog opens, and opening has to clear it.
    Dialog.SetInputText("left over");
    KelvaneData::Detach(flow());
    // No wait is needed, since the dialog is set up before the flow first waits.
    EXPECT_EQ(Dialog.InputText(), "");
    EXPECT_TRUE(Dialog.InputVisible() && Dialog.NokVisible());
    Dialog.SetInputText("Before the boss");
    WaitUntil([&] { return Dialog.ButtonsEnabled(); });
    Dialog.button_ok_Click();
    WaitUntil([&] { return done; });
    EXPECT_EQ(typed, "Before the boss");
}

TEST_F(Overlay, ALoadingDialogStaysASecondAndItsCancelAsksTheWorkToStop) {
    // The overlay uses this object when Cancel is pressed, long after the task that received it
    // has ended, so it has to live for as long as the dialog can be cancelled.
    KelvaneDataCore::StopRequest cancel;
    QElapsedTimer clock;
    clock.start();
    // Awaiting a loading dialog does not wait for an answer. The task ends after at least 1000 ms
    // with the dialog still up, and DialogClose takes it down later.
    ControllerDriver::Run(
        Dialog.ShowDialogLoading({"Installing", "Packing files...", "Cancel", "Cancelling", "Stopping..."}, &cancel));
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_TRUE(Dialog.Loading());
    EXPECT_GE(Dialog.LoadingPicture(), 1);
    EXPECT_FALSE(Dialog.OkVisible() || Dialog.NokVisible() || Dialog.InputVisible());
    EXPECT_FALSE(Dialog.ScriptLoadingVisible());

    ASSERT_TRUE(Dialog.CancelVisible());
    // Cancelling only asks: the dialog changes its texts, hides the button and stays until its
    // owner closes it.
    Dialog.button_cancel_Click();
    EXPECT_TRUE(cancel.IsRequested());
    EXPECT_EQ(cancel.Cause(), "") << "the player's";
    EXPECT_EQ(Dialog.Header(), "Cancelling");
    EXPECT_EQ(Dialog.Desc(), "Stopping...");
    EXPECT_FALSE(Dialog.CancelVisible());

    ControllerDriver::Run(Dialog.DialogClose());
    WaitUntil([&] { return !Dialog.Shown(); });
    EXPECT_EQ(Dialog.LoadingPicture(), 0);
}

TEST(LoadingPicture, GoesBetweenTwoLoadingDialogsInARowSoThatTheSecondStartsItAfresh) {
    // VT2 has one loading picture, which every loading dialog draws.
    DialogOverlay dialog(GameType::VT2, [](const QString& current) { return current; });
    std::vector<int> shown;
    QObject::connect(&dialog, &DialogOverlay::loadingPictureChanged, [&] { shown.push_back(dialog.LoadingPicture()); });
    auto flow = [&]() -> QCoro::Task<> {
        auto checking = dialog.ShowDialogLoading({"Checking the game", "Checking..."}, nullptr);
        co_await checking;
        auto checked = dialog.DialogClose();
        co_await checked;
        auto installing = dialog.ShowDialogLoading({"Installing", "Packing files..."}, nullptr);
        co_await installing;
        EXPECT_EQ(dialog.Header(), "Installing");
        auto installed = dialog.DialogClose();
        co_await installed;
    };
    ControllerDriver::Run(flow());
    WaitUntil([&] { return !dialog.Shown(); });
    // The 0 in the middle has to be signalled even though the second dialog follows at once. Going
    // from picture 1 to picture 1 would be no change, and nothing would start afresh.
    EXPECT_THAT(shown, testing::ElementsAre(1, 0, 1, 0));
}

TEST_F(Overlay, ADialogShownStraightAfterAnotherTakesItsPlaceUnderTheSameVeil) {
    // Every state that the overlay shows, from the first dialog's opening to the end.
    std::vector<QString> shown;
    QObject::connect(&Dialog, &DialogOverlay::changed,
                     [&] { shown.push_back(Dialog.Shown() ? Dialog.FadeClass() : QString("hidden")); });
    bool answered = false;
    bool done = false;
    auto flow = [&]() -> QCoro::Task<> {
        auto checking = Dialog.ShowDialogLoading({"Checking the game", "Checking..."}, nullptr);
        co_await checking;
        auto checked = Dialog.DialogClose();
        co_await checked;
        auto asking = Question();
        answered = co_await asking;
        done = true;
    };
    KelvaneData::Detach(flow());
    WaitUntil([&] { return Dialog.OkVisible() && Dialog.ButtonsEnabled(); });
    EXPECT_EQ(Dialog.Header(), "Title");
    // Not one FadeOutAnim or hidden was recorded, so the question replaced the loading dialog
    // without a gap.
    EXPECT_THAT(shown, testing::Each(QString("FadeInAnim")));

    QElapsedTimer clock;
    clock.start();
    Dialog.button_ok_Click();
    WaitUntil([&] { return done; });
    EXPECT_LT(clock.elapsed(), 300) << "the answer waited for the fade-out";
    EXPECT_TRUE(answered);
    // Alone, a dialog that closes fades out and goes.
    WaitUntil([&] { return !Dialog.Shown(); });
    EXPECT_GE(clock.elapsed(), DialogOverlay::FadeTime.count());
    // The last two changes are the start of the fade-out and then the hiding, in that order.
    EXPECT_EQ(shown.end()[-2], "FadeOutAnim");
    EXPECT_EQ(shown.back(), "hidden");
}

TEST_F(Overlay, ADialogShownWhileTheLastFadesOutStaysUp) {
    bool done = false;
    auto flow = [&]() -> QCoro::Task<> {
        auto first = Question();  // held, as callers hold what they await, while the work after it runs
        co_await first;
        QTimer working;
        working.setSingleShot(true);
        // Half the fade time puts the second dialog in the middle of the first one's fade-out.
        working.start(DialogOverlay::FadeTime / 2);
        co_await working;
        auto second = Dialog.ShowDialog({"Next", "And now?", "Yes", "No"});
        co_await second;
        done = true;
    };
    KelvaneData::Detach(flow());
    WaitUntil([&] { return Dialog.ButtonsEnabled(); });
    Dialog.button_ok_Click();
    WaitUntil([&] { return Dialog.Header() == "Next"; });

    QElapsedTimer clock;
    clock.start();
    // This waits longer than a whole fade, so a hide still due from the first dialog would have
    // come by now.
    WaitUntil([&] { return clock.elapsed() > DialogOverlay::FadeTime.count(); });
    EXPECT_TRUE(Dialog.Shown()) << "the fade-out of the first dialog hid the second";
    EXPECT_EQ(Dialog.FadeClass(), "FadeInAnim");
    Dialog.button_nok_Click();
    WaitUntil([&] { return done; });
}

TEST_F(Overlay, ASecondPressMeantForAnAnsweredDialogDoesNotAnswerTheOneThatTakesItsPlace) {
    // Unset means not answered yet, which a plain bool could not tell from the answer No.
    std::optional<bool> second;
    auto flow = [&]() -> QCoro::Task<> {
        auto first = Question();
        co_await first;
        auto next = Dialog.ShowDialog({"Next", "And now?", "Yes", "No"});
        second = co_await next;
    };
    KelvaneData::Detach(flow());
    WaitUntil([&] { return Dialog.ButtonsEnabled(); });
    QElapsedTimer clock;
    clock.start();
    Dialog.button_ok_Click();
    WaitUntil([&] { return Dialog.Header() == "Next"; });
    // The new dialog is up but its buttons are not enabled yet, so this press has to be dropped.
    Dialog.button_ok_Click();  // a double click
    WaitUntil([&] { return Dialog.ButtonsEnabled(); });
    // The clock started before the first press, so the buttons stay off for at least one fade time
    // from then.
    EXPECT_GE(clock.elapsed(), DialogOverlay::FadeTime.count());
    EXPECT_TRUE(Dialog.Shown());
    EXPECT_FALSE(second) << "the next dialog was answered before it could be read";
    Dialog.button_nok_Click();
    WaitUntil([&] { return second.has_value(); });
    EXPECT_FALSE(*second);
}

TEST(OverlayLook, VT3WritesItsTitlesInLowerCaseAndEachEditionHasItsArc) {
    DialogOverlay vt3(GameType::VT3, {});
    KelvaneData::Detach([&]() -> QCoro::Task<> {
        auto asking = vt3.ShowDialog({"Game Files Restored", "Done.", "OK"});
        co_await asking;
    }());
    EXPECT_EQ(vt3.Header(), "game files restored");
    // The dialog was given no text for a second button, so none is shown.
    EXPECT_FALSE(vt3.NokVisible());
    EXPECT_EQ(vt3.ProgressRadius(), 60);
    EXPECT_EQ(DialogOverlay(GameType::VT6, {}).ProgressRadius(), 50);
}

}  // namespace
