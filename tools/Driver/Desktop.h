#pragma once

#include <QImage>
#include <QProcess>

#include "Builders/TempFolder.h"

namespace Driver {

/// An X server with a pointer, a keyboard and a home folder of its own, so that any number can be used side by side.
/// Programs that are still on it end with it.
class Desktop {
public:
    explicit Desktop(QSize screen = {1920, 1080});
    ~Desktop();

    /// What programs on this desktop are started with: this process's environment, pointed at the desktop.
    QProcessEnvironment Environment() const;

    const std::filesystem::path& Home() const { return m_home.Path(); }
    QSize Screen() const { return m_screen; }
    void Xdotool(const QStringList& arguments) const;
    QImage Grab(const QRect& area) const;

private:
    QSize m_screen;
    Builders::TempFolder m_home;
    QProcess m_server;
    QString m_display;
};

}  // namespace Driver
