#pragma once

#include <QObject>
#include <QQmlProperty>
#include <vector>

namespace UILibrary {

/// A property with the values that animations lay over it.
///
/// The animation that began last is the one that shows. The property's own value, which a binding may go on
/// changing underneath, comes back when the last animation has withdrawn.
class AnimatedProperty : public QObject {
    Q_OBJECT

public:
    /// The one instance that all animations of `property` share. It lives as long as the property's object.
    static AnimatedProperty* For(const QQmlProperty& property);

    QVariant OwnValue() const;
    void Overlay(const QObject* animation, QVariant value);
    void Withdraw(const QObject* animation);

private slots:
    void KeepOwnValue();

private:
    struct Layer {
        const QObject* Animation;
        QVariant Value;
    };

    explicit AnimatedProperty(const QQmlProperty& property);

    void Show();

    QQmlProperty m_property;
    QVariant m_ownValue;
    QVariant m_shown;
    std::vector<Layer> m_layers;
    bool m_writing = false;
};

}  // namespace UILibrary
