#pragma once

#include <QJsonObject>
#include <QVariant>
#include <chrono>
#include <optional>

#include "Driver/Desktop.h"

namespace Driver {

/// A Qt Quick program on a desktop, worked with real pointer and key events. It is ended when the object goes.
///
/// An element of its newest window is named by its objectName, `button_pack`, or by part of its text in double quotes,
/// `"Clear Skies"`; `ic > "Clear Skies"` looks for the one inside the other. Only shown elements count.
/// Whatever acts on an element or reads it first waits for it to be there.
class RunningProgram {
public:
    RunningProgram(const Desktop& desktop, const std::filesystem::path& program, const QStringList& arguments = {});
    ~RunningProgram();

    /// Returns where the element is on the screen, once it has come to rest.
    QRect WaitFor(const QString& element);
    void WaitUntilGone(const QString& element);
    int Count(const QString& element);
    bool IsShown(const QString& element) { return Count(element) > 0; }
    /// Those made, whether in view or scrolled out of it.
    int CountMade(const QString& element);
    /// Those made, whether shown or hidden.
    int CountNamed(const QString& element);
    QVariant Property(const QString& element, const QString& name);
    /// The property while the element is shown; nothing, without waiting, while it is not.
    std::optional<QVariant> PropertyIfShown(const QString& element, const QString& name);
    void WaitForProperty(const QString& element, const QString& name, const QVariant& value);
    std::string Text(const QString& element) { return Property(element, "text").toString().toStdString(); }

    /// The element that has the keyboard focus, by its objectName, and whether it is shown. Without a focused element,
    /// an empty name and false.
    struct Focus {
        QString Name;
        bool Shown = false;
    };
    Focus Focused();

    void Hover(const QString& element);
    /// Waits for the element to be enabled.
    void Click(const QString& element);
    /// Turns the wheel over the element, downwards for a positive count.
    void Scroll(const QString& element, int notches);
    /// A key or combination as xdotool names it: "space", "ctrl+a".
    void Key(const QString& key);
    /// A key as the player types it: to whichever window has the keyboard, without handing this one the keyboard first.
    void KeyAsTyped(const QString& key);
    void Type(const QString& text);
    /// Gives the window the keyboard, as a window manager does when the player comes back to it.
    void Activate();
    /// Gives the keyboard to the desktop, as when the player turns to another program.
    void Deactivate();
    /// Puts the window above the others, so that the pointer reaches it, as when the player turns back to it.
    void Raise();

    /// Returns where the window is on the screen, once it has been drawn.
    QRect WaitForWindow(const QString& title = {});
    /// Asks the X server for that size, as a window manager does when it restores a window or follows the edge that
    /// the player drags.
    void ResizeWindow(QSize size);
    QImage Screenshot();
    int FramesDrawn();
    std::chrono::duration<double> TimeToFirstFrame();

    qint64 ProcessId() const { return m_process.processId(); }
    /// Sends it the signal, as a session that ends, a terminal that closes or the player's Ctrl+C does.
    void Signal(int signal) const;
    /// Returns the exit code, or -1 when a signal ended the program.
    int WaitForExit();
    /// What the program has printed, which is its log.
    std::string Log() const;
    /// Waits for the text to be printed, or only for it to be printed after the first `after` bytes of the log.
    void WaitForLog(std::string_view text, std::size_t after = 0);
    /// What the program has printed as errors: warnings of Qt and QML.
    std::string Warnings() const;

private:
    QJsonObject Ask(const QJsonObject& question = {}) const;
    QJsonObject AskUntil(const QString& what, const QJsonObject& question,
                         const std::function<bool(const QJsonObject&)>& accept);
    void SendToWindow(const QStringList& xdotoolCommand);

    const Desktop& m_desktop;
    Builders::TempFolder m_files;
    QProcess m_process;
    std::chrono::steady_clock::time_point m_started;
};

}  // namespace Driver
