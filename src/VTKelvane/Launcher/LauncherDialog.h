#pragma once

#include <QObject>

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>

namespace VTKelvane {

/// The launcher's modal dialog. Each question is answered only after the dialog has faded out, so the next may follow.
class LauncherDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The launcher has the dialog.")
    /// False again as soon as the dialog begins to fade out, while `shown` stays true until it has gone.
    Q_PROPERTY(bool open MEMBER m_open NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    /// From right to left. A dialog without buttons shows the spinner.
    Q_PROPERTY(QStringList buttons MEMBER m_buttons NOTIFY changed)
    Q_PROPERTY(bool asksForLogin MEMBER m_asksForLogin NOTIFY changed)
    Q_PROPERTY(QString host MEMBER Host NOTIFY changed)
    Q_PROPERTY(QString user MEMBER User NOTIFY changed)
    Q_PROPERTY(QString password MEMBER Password NOTIFY changed)

public:
    /// The index of the button that was chosen.
    QCoro::Task<int> Ask(QString title, QString text, QStringList buttons);
    /// As Ask, with the form that fills Host, User and Password.
    QCoro::Task<int> AskForLogin(QString title, QString text, QStringList buttons);
    /// A result, with the one button that closes it.
    QCoro::Task<int> Tell(QString title, QString text);

    void ShowLoading(const QString& title, const QString& text);
    QCoro::Task<> Hide();

    Q_INVOKABLE void Choose(int button);

    QString Host;
    QString User;
    QString Password;

signals:
    void changed();
    void chosen(int button);

private:
    void Show(const QString& title, const QString& text, const QStringList& buttons);

    bool m_open = false;
    bool m_shown = false;
    bool m_asksForLogin = false;
    QString m_title;
    QString m_text;
    QStringList m_buttons;
};

}  // namespace VTKelvane
