#include "Driver/Desktop.h"

#include <QDir>
#include <csignal>

#include <sys/prctl.h>

#include "Driver/Waiting.h"
#include "KelvaneDataCore/Foundation/File.h"

namespace Driver {
Desktop::Desktop(QSize screen) : m_screen(screen) {
    const QString home = Home().c_str();
    const QString mode = QString("%1x%2x24").arg(m_screen.width()).arg(m_screen.height());
    m_server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_server.start(
        "Xvfb", {"-displayfd", "1", "-screen", "0", mode, "-fbdir", home, "-nocursor", "-noreset", "-nolisten", "tcp"});
    while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead())
            throw std::runtime_error("Xvfb does not start: " + m_server.readAllStandardError().toStdString());
    }
    std::filesystem::permissions(Home(), std::filesystem::perms::owner_all);
    m_display = ':' + m_server.readLine().trimmed();
}

Desktop::~Desktop() {
    m_server.terminate();
    m_server.waitForFinished();
}

QProcessEnvironment Desktop::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    environment.insert("LC_ALL", "C.UTF-8");
    // The font and shader caches stay the user's own: filling new ones takes longer than most tests.
    environment.insert("XDG_CACHE_HOME", qEnvironmentVariable("XDG_CACHE_HOME", QDir::homePath() + "/.cache"));
    for (const char* folder : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "TMPDIR"})
        environment.insert(folder, Home().c_str());
    // The desktop's GL and D-Bus libraries keep memory until the process ends, which a sanitizer build would report as
    // a leak of the program. Our own code is searched for leaks by the tests that run it in their own process.
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS", (sanitizer.isEmpty() ? "" : sanitizer + ":") + "detect_leaks=0");
    return environment;
}

void Desktop::Xdotool(const QStringList& arguments) const {
    RunToEnd("xdotool", arguments, Environment());
}

QImage Desktop::Grab(const QRect& area) const {
    // The server keeps its screen in a file, the pixels at the end.
    const auto file = KelvaneDataCore::File::OpenRead(m_home / "Xvfb_screen0");
    const auto length = static_cast<std::uint64_t>(m_screen.width() * m_screen.height()) * sizeof(QRgb);
    const KelvaneDataCore::Bytes pixels = file.Read(file.Size() - length, length);
    return QImage(pixels.data(), m_screen.width(), m_screen.height(), QImage::Format_RGB32)
        .copy(area)
        .convertToFormat(QImage::Format_RGB888);
}

}  // namespace Driver
