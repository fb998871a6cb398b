#include "VTKelvane/Launcher/LauncherDialog.h"

#include <QTimer>

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>

#include "KelvaneData/Localisation/Languages.h"

namespace VTKelvane {
namespace {

constexpr std::chrono::milliseconds FadeOut(300);

}  // namespace

QCoro::Task<int> LauncherDialog::Ask(QString title, QString text, QStringList buttons) {
    Show(title, text, buttons);
    auto choice = qCoro(this, &LauncherDialog::chosen);
    const int button = co_await choice;
    auto hiding = Hide();
    co_await hiding;
    co_return button;
}

QCoro::Task<int> LauncherDialog::AskForLogin(QString title, QString text, QStringList buttons) {
    m_asksForLogin = true;
    return Ask(std::move(title), std::move(text), std::move(buttons));
}

QCoro::Task<int> LauncherDialog::Tell(QString title, QString text) {
    return Ask(std::move(title), std::move(text), {KelvaneData::Languages::GetString(KelvaneData::TextId::Close)});
}

void LauncherDialog::ShowLoading(const QString& title, const QString& text) {
    Show(title, text, {});
}

QCoro::Task<> LauncherDialog::Hide() {
    m_open = false;
    emit changed();
    QTimer fade;
    fade.start(FadeOut);
    co_await fade;
    m_shown = m_asksForLogin = false;
    emit changed();
}

void LauncherDialog::Choose(int button) {
    emit chosen(button);
}

void LauncherDialog::Show(const QString& title, const QString& text, const QStringList& buttons) {
    m_title = title;
    m_text = text;
    m_buttons = buttons;
    m_open = m_shown = true;
    emit changed();
}

}  // namespace VTKelvane
