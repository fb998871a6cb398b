#include "UILibrary/Animation/AnimatedProperty.h"

#include <QMetaProperty>
#include <QScopedValueRollback>
#include <algorithm>

namespace UILibrary {

AnimatedProperty* AnimatedProperty::For(const QQmlProperty& property) {
    auto* existing = property.object()->findChild<AnimatedProperty*>(property.name(), Qt::FindDirectChildrenOnly);
    return existing ? existing : new AnimatedProperty(property);
}

AnimatedProperty::AnimatedProperty(const QQmlProperty& property) : QObject(property.object()), m_property(property) {
    setObjectName(property.name());
    // A member such as font.pixelSize has no signal of its own.
    if (!objectName().contains('.'))
        m_property.connectNotifySignal(this, SLOT(KeepOwnValue()));
}

QVariant AnimatedProperty::OwnValue() const {
    return m_layers.empty() ? m_property.read() : m_ownValue;
}

void AnimatedProperty::Overlay(const QObject* animation, QVariant value) {
    m_ownValue = OwnValue();
    const auto layer = std::ranges::find(m_layers, animation, &Layer::Animation);
    if (layer == m_layers.end())
        m_layers.push_back({animation, std::move(value)});
    else
        layer->Value = std::move(value);
    Show();
}

void AnimatedProperty::Withdraw(const QObject* animation) {
    if (std::erase_if(m_layers, [animation](const Layer& layer) { return layer.Animation == animation; }) > 0)
        Show();
}

void AnimatedProperty::KeepOwnValue() {
    if (m_writing || m_layers.empty())
        return;
    // One signal may stand for several properties, so it does not prove that this one has changed.
    if (const QVariant value = m_property.read(); value != m_shown) {
        m_ownValue = value;
        Show();
    }
}

void AnimatedProperty::Show() {
    const QScopedValueRollback guard(m_writing, true);
    const QVariant& value = m_layers.empty() ? m_ownValue : m_layers.back().Value;
    // Writing through QQmlProperty would remove the property's binding; only a member cannot be reached otherwise.
    if (objectName().contains('.'))
        m_property.write(value);
    else
        m_property.property().write(m_property.object(), value);
    m_shown = m_property.read();
}

}  // namespace UILibrary
