/*
 * Starts the program with the probe plug-in loaded and works it from outside: questions go to the
 * probe as JSON over a local socket, input goes through xdotool. Nearly all reading passes through
 * AskUntil, which repeats a question until its answer is accepted. Window commands first wait for
 * a drawn window and then ask for its id, because until then the probe's answer is empty. The
 * socket, the log and the warnings share one temporary folder.
 */
#include "Driver/RunningProgram.h"

#include <QJsonDocument>
#include <QLocalSocket>
#include <csignal>
#include <system_error>

#include "Builders/Files.h"
#include "Driver/Waiting.h"

namespace Driver {
namespace {

QRect ToRect(const QJsonValue& area) {
    return {area["x"].toInt(), area["y"].toInt(), area["width"].toInt(), area["height"].toInt()};
}

// An answer without a count reads as 0, so it means not found.
bool Found(const QJsonObject& answer) {
    return answer["count"].toInt() > 0;
}

}  // namespace

RunningProgram::RunningProgram(const Desktop& desktop, const std::filesystem::path& program,
                               const QStringList& arguments)
    : m_desktop(desktop) {
    QProcessEnvironment environment = desktop.Environment();
    environment.insert("QT_PLUGIN_PATH", KELVANE_BUILD_DIR "/plugins");
    // Qt hands the part after the colon to the plug-in's create(), which listens there; Ask()
    // connects to the same path.
    environment.insert("QT_QPA_GENERIC_PLUGINS", QString("KelvaneProbe:") + (m_files / "probe").c_str());
    m_process.setProcessEnvironment(environment);
    m_process.setStandardOutputFile((m_files / "log").c_str(), QIODevice::Append);
    m_process.setStandardErrorFile((m_files / "warnings").c_str(), QIODevice::Append);
    // Taken before the start, so that TimeToFirstFrame() includes launching the process.
    m_started = std::chrono::steady_clock::now();
    m_process.start(program.c_str(), arguments);
    if (!m_process.waitForStarted())
        throw std::runtime_error("Cannot start " + program.string());
}

// Waiting after the kill lets the process end before m_files, which is destroyed after m_process,
// goes.
RunningProgram::~RunningProgram() {
    m_process.kill();
    m_process.waitForFinished();
}

QRect RunningProgram::WaitFor(const QString& element) {
    // The element has to stand still while frames are drawn, or for a while in which none is drawn, so that the
    // pointer does not miss an element that is still moving in, such as a dialog that pops in.
    QJsonValue area;
    // The area starts as null, so the first answer never passes and at least two are needed. If
    // the area was first read at frame 40, the same area passes at frame 42, or at any frame once
    // 150 ms have gone by; a changed area starts both counts again.
    int frames = 0;
    auto since = std::chrono::steady_clock::now();
    AskUntil(element, {{"element", element}}, [&](const QJsonObject& answer) {
        if (!Found(answer))
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (answer["area"] != area) {
            area = answer["area"];
            frames = answer["frames"].toInt();
            since = now;
            return false;
        }
        // One frame more may have been under way while the area was read.
        return answer["frames"].toInt() >= frames + 2 || now - since >= std::chrono::milliseconds(150);
    });
    return ToRect(area);
}

// A window must still answer: AskUntil turns down the empty answer, so a program without a window
// does not count as the element being gone.
void RunningProgram::WaitUntilGone(const QString& element) {
    AskUntil(element + " to go", {{"element", element}}, [](const QJsonObject& answer) { return !Found(answer); });
}

// Accepts the first answer there is, so it waits only for a window and may return 0.
int RunningProgram::Count(const QString& element) {
    return AskUntil("a window", {{"element", element}}, [](const QJsonObject&) { return true; })["count"].toInt();
}

int RunningProgram::CountMade(const QString& element) {
    return AskUntil("a window", {{"element", element}, {"anywhere", true}},
                    [](const QJsonObject&) { return true; })["count"]
        .toInt();
}

int RunningProgram::CountNamed(const QString& element) {
    return AskUntil("a window", {{"element", element}, {"anywhere", true}, {"hidden", true}},
                    [](const QJsonObject&) { return true; })["count"]
        .toInt();
}

QVariant RunningProgram::Property(const QString& element, const QString& name) {
    return AskUntil(element, {{"element", element}, {"property", name}}, Found)["value"].toVariant();
}

std::optional<QVariant> RunningProgram::PropertyIfShown(const QString& element, const QString& name) {
    const QJsonObject answer =
        AskUntil("a window", {{"element", element}, {"property", name}}, [](const QJsonObject&) { return true; });
    return Found(answer) ? std::optional(answer["value"].toVariant()) : std::nullopt;
}

// The values are compared as JSON, so the type matters: the number 1 does not match the text "1".
// While the element is missing there is no value to match.
void RunningProgram::WaitForProperty(const QString& element, const QString& name, const QVariant& value) {
    AskUntil(element + '.' + name + " to be " + value.toString(), {{"element", element}, {"property", name}},
             [&value](const QJsonObject& answer) { return answer["value"] == QJsonValue::fromVariant(value); });
}

RunningProgram::Focus RunningProgram::Focused() {
    const QJsonValue focus = AskUntil("a window", {}, [](const QJsonObject&) { return true; })["focus"];
    return {focus["name"].toString(), focus["shown"].toBool()};
}

void RunningProgram::Hover(const QString& element) {
    const QPoint centre = WaitFor(element).center();
    m_desktop.Xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
}

// The click lands wherever the pointer is, so Hover() has to come first; it also waits for the
// element to stand still.
void RunningProgram::Click(const QString& element) {
    WaitForProperty(element, "enabled", true);
    Hover(element);
    SendToWindow({"click", "1"});
}

void RunningProgram::Scroll(const QString& element, int notches) {
    Hover(element);
    // X has the wheel as buttons, 4 for up and 5 for down: -3 notches become three clicks of
    // button 4.
    SendToWindow({"click", "--repeat", QString::number(std::abs(notches)), "--delay", "30", notches > 0 ? "5" : "4"});
}

void RunningProgram::Key(const QString& key) {
    SendToWindow({"key", key});
}

void RunningProgram::KeyAsTyped(const QString& key) {
    WaitForWindow();
    m_desktop.Xdotool({"key", key});
}

void RunningProgram::Type(const QString& text) {
    // The "--" keeps a text that begins with a dash from being read as an option.
    SendToWindow({"type", "--", text});
}

void RunningProgram::Activate() {
    // With no command to follow, only the focusing is left.
    SendToWindow({});
}

void RunningProgram::Deactivate() {
    WaitForWindow();
    // The desktop is the one window at the top of the tree.
    m_desktop.Xdotool({"search", "--maxdepth", "0", "--name", "", "windowfocus", "--sync"});
}

void RunningProgram::Raise() {
    WaitForWindow();
    m_desktop.Xdotool({"windowraise", QString::number(Ask()["id"].toInteger())});
}

void RunningProgram::SendToWindow(const QStringList& xdotoolCommand) {
    // There is no window manager to give the window the keyboard.
    WaitForWindow();
    // Both commands go in one xdotool call, and --sync holds back the second until the window has
    // the focus; otherwise keys could arrive too early.
    m_desktop.Xdotool(QStringList{"windowfocus", "--sync", QString::number(Ask()["id"].toInteger())} + xdotoolCommand);
}

QRect RunningProgram::WaitForWindow(const QString& title) {
    const auto titled = [&title](const QJsonObject& answer) { return title.isEmpty() || answer["title"] == title; };
    return ToRect(AskUntil("the window " + title, {}, titled)["window"]);
}

void RunningProgram::ResizeWindow(QSize size) {
    WaitForWindow();
    m_desktop.Xdotool({"windowsize", QString::number(Ask()["id"].toInteger()), QString::number(size.width()),
                       QString::number(size.height())});
}

QImage RunningProgram::Screenshot() {
    return m_desktop.Grab(WaitForWindow());
}

// Asks once without waiting: 0 while there is no answer, and the count begins anew whenever a
// window is shown.
int RunningProgram::FramesDrawn() {
    return Ask()["frames"].toInt();
}

std::chrono::duration<double> RunningProgram::TimeToFirstFrame() {
    WaitForWindow();
    // Both times come from the steady clock of the same machine, so they can be subtracted across
    // the processes. The probe notes the first frame anew for each window shown, so this is the
    // newest window's.
    return std::chrono::nanoseconds(Ask()["firstFrame"].toInteger()) - m_started.time_since_epoch();
}

void RunningProgram::Signal(int signal) const {
    if (::kill(static_cast<pid_t>(m_process.processId()), signal) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot send the signal");
}

int RunningProgram::WaitForExit() {
    // The state is checked first because waitForFinished() returns false for a process that has
    // already ended. With 0 it does not block, which leaves the time limit to WaitUntil().
    WaitUntil("the program to end",
              [this] { return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(0); });
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

std::string RunningProgram::Log() const {
    return Builders::ReadText(m_files / "log");
}

// To wait for a new line only, take the log's size before the action and pass it as `after`;
// earlier matches are then passed over.
void RunningProgram::WaitForLog(std::string_view text, std::size_t after) {
    WaitUntil("the log line " + QString::fromUtf8(text), [&] { return Log().find(text, after) != std::string::npos; });
}

std::string RunningProgram::Warnings() const {
    return Builders::ReadText(m_files / "warnings");
}

/// The probe's answer, which is empty while the program has no window.
QJsonObject RunningProgram::Ask(const QJsonObject& question) const {
    QLocalSocket probe;
    probe.connectToServer((m_files / "probe").c_str());
    if (!probe.waitForConnected())
        return {};
    probe.write(QJsonDocument(question).toJson(QJsonDocument::Compact) + '\n');
    // Compact JSON has no line breaks, so a newline marks the whole answer. If the probe hangs up
    // or falls silent first, the incomplete text does not parse and gives an empty object, as when
    // there is no window.
    while (!probe.canReadLine() && probe.waitForReadyRead()) {
    }
    return QJsonDocument::fromJson(probe.readAll()).object();
}

QJsonObject RunningProgram::AskUntil(const QString& what, const QJsonObject& question,
                                     const std::function<bool(const QJsonObject&)>& accept) {
    QJsonObject answer;
    try {
        // `accept` never sees an empty answer, and the answer returned is the very one that it
        // accepted.
        WaitUntil(what, [&] {
            answer = Ask(question);
            return !answer.isEmpty() && accept(answer);
        });
    } catch (const std::runtime_error& timeout) {
        throw std::runtime_error(timeout.what() + ("\nThe program printed:\n" + Log() + Warnings()));
    }
    return answer;
}

}  // namespace Driver
