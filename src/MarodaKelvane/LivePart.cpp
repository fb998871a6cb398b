#include "MarodaKelvane/LivePart.h"

#include <utility>

#include "MarodaKelvane/SnowLayer.h"

namespace MarodaKelvane {

LivePart::~LivePart() {
    GoBack();
}

SnowLayer* LivePart::Snow() const {
    return m_scene ? qvariant_cast<SnowLayer*>(m_scene->property("snow")) : nullptr;
}

void LivePart::Follow() {
    SnowLayer* snow = Snow();
    if (snow != m_watchedSnow) {
        if (m_watchedSnow)
            disconnect(m_watchedSnow, nullptr, this, nullptr);
        m_watchedSnow = snow;
        if (snow)
            connect(snow, &QQuickItem::visibleChanged, this, &LivePart::Follow);
    }
    auto* place = m_scene ? qvariant_cast<QQuickItem*>(m_scene->property("livePlace")) : nullptr;
    const bool live = m_moving && m_item && m_item->parentItem() && place && snow && snow->isVisible();
    if (live && !m_frame)
        GoLive(place);
    else if (!live && m_frame)
        GoBack();
}

void LivePart::GoLive(QQuickItem* place) {
    m_home = m_item->parentItem();
    const QList<QQuickItem*> siblings = m_home->childItems();
    const qsizetype at = siblings.indexOf(m_item);
    m_next = at + 1 < siblings.size() ? siblings[at + 1] : nullptr;

    m_frame = new QQuickItem(place);
    m_frame->setClip(m_clip != nullptr);
    // Named as what it stands for, the item is found where it was, as a row of its list.
    m_frame->setObjectName((m_clip ? m_clip.get() : m_home.get())->objectName());
    m_standIn = new QQuickItem(m_frame);
    Place();
    // A list's rows move with its content as it scrolls.
    connect(m_home, &QQuickItem::xChanged, this, &LivePart::Place);
    connect(m_home, &QQuickItem::yChanged, this, &LivePart::Place);
    // Away from its parent, the item still shows only while the parent does.
    const auto showAsHome = [this] { m_frame->setVisible(m_home->isVisible()); };
    showAsHome();
    connect(m_home, &QQuickItem::visibleChanged, this, showAsHome);
    connect(m_home, &QObject::destroyed, this, &LivePart::GoBack);
    connect(m_item, &QQuickItem::parentChanged, this, [this](QQuickItem* parent) {
        if (parent != m_standIn)
            GoBack();
    });
    // The picture would show the item for a frame or two after it left it, beneath its live drawing: the scene is
    // drawn as it is until it has stood still again, as it is when the item comes back.
    Snow()->Restill();
    m_item->setParentItem(m_standIn);
}

void LivePart::Place() {
    QQuickItem* bounds = m_clip ? m_clip.get() : m_home.get();
    m_frame->setPosition(bounds->mapToItem(m_frame->parentItem(), QPointF(0, 0)));
    m_frame->setSize(bounds->size());
    m_standIn->setPosition(m_home->mapToItem(bounds, QPointF(0, 0)));
    m_standIn->setSize(m_home->size());
}

void LivePart::GoBack() {
    if (!m_frame)
        return;
    // Not deleted at once: this may be a step of an event's delivery to the item, which the stand-in holds.
    QQuickItem* frame = std::exchange(m_frame, nullptr);
    if (m_home)
        disconnect(m_home, nullptr, this, nullptr);
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    if (SnowLayer* snow = Snow())
        snow->Restill();
    // Unless its owner took it elsewhere meanwhile, as a list does with a row that it lets go.
    if (m_item && m_home && m_item->parentItem() == m_standIn) {
        m_item->setParentItem(m_home);
        if (m_next && m_next->parentItem() == m_home)
            m_item->stackBefore(m_next);
    }
    frame->setVisible(false);
    frame->deleteLater();
    m_home = nullptr;
    m_next = nullptr;
}

}  // namespace MarodaKelvane
