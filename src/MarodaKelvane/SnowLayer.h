#pragma once

#include <QPointer>
#include <QQuickItem>
#include <span>

#include <QtQml/qqmlregistration.h>

#include "KelvaneData/Services/SnowViewModel.h"
#include "MarodaKelvane/SnowPicture.h"
#include "UILibrary/Animation/Pace.h"

namespace MarodaKelvane {

/// The snow that falls over an edition window in its season, stretched over the item. Outside it the item is empty.
class SnowLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KelvaneData::SnowViewModel* snow READ Snow WRITE SetSnow NOTIFY snowChanged)
    /// Whether the ledges show as the black lines they are in the bitmap.
    Q_PROPERTY(bool showsLedges MEMBER m_showsLedges NOTIFY showsLedgesChanged)
    /// Whether what the ledges stand for shows, mostly the search box: while it does not, the snow falls past them.
    Q_PROPERTY(bool ledgesShown READ AreLedgesShown WRITE SetLedgesShown NOTIFY ledgesShownChanged)
    /// Whether what stands still under and over the snow is best drawn once into pictures of its own (see StillScene):
    /// while the snow falls without a graphics device, each of its frames would draw everything under it again. Only
    /// once the window has drawn nothing but snow for a while.
    Q_PROPERTY(bool cachesStillScene READ CachesStillScene NOTIFY cachesStillSceneChanged)
    /// Whether a dialog shows over the window. Its moving parts draw frames that say nothing of the still scene, which
    /// keeps its pictures while it shows.
    Q_PROPERTY(bool underDialog MEMBER m_underDialog NOTIFY underDialogChanged)
    /// Turns over in a few of the snow's frames after the still scene's pictures were made, after a part went away from
    /// them and when a dialog comes or goes, and every few seconds while they are kept, for a pixel of them to change
    /// with it.
    Q_PROPERTY(bool stillSceneBeat READ StillSceneBeat NOTIFY stillSceneBeatChanged)
    /// The snow's frames, while it falls: what steps slowly beside the snow steps in them (see KeyFrames.pace).
    Q_PROPERTY(UILibrary::Pace* pace READ GetPace CONSTANT)

public:
    explicit SnowLayer(QQuickItem* parent = nullptr);

    KelvaneData::SnowViewModel* Snow() const { return m_snow; }
    void SetSnow(KelvaneData::SnowViewModel* snow);
    bool AreLedgesShown() const { return m_ledgesShown; }
    void SetLedgesShown(bool shown);
    bool CachesStillScene() const;
    bool StillSceneBeat() const { return m_beat; }
    UILibrary::Pace* GetPace() { return &m_pace; }
    /// Has the beat turn over in a few of the snow's next frames, while the still scene is kept in pictures: for a part
    /// that went away from them, which they would go on showing until some later change.
    Q_INVOKABLE void Nudge();
    /// Drops the still scene's pictures until it has stood still again: its parts are drawn as they are meanwhile, as
    /// when one of them moves from its picture to be drawn live (see LivePart).
    Q_INVOKABLE void Restill();

signals:
    void snowChanged();
    void showsLedgesChanged();
    void ledgesShownChanged();
    void cachesStillSceneChanged();
    void underDialogChanged();
    void stillSceneBeatChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    /// Takes the snow's next frame, and tells whether the still scene has stood still long enough to be drawn once.
    void Step();
    void WatchWindow();
    void FollowSnow();
    /// Brings the picture up to the bitmap: only the pixels that changed since it was last drawn are drawn again.
    void Draw(std::span<const std::uint32_t> bitmap, bool software);

    QPointer<KelvaneData::SnowViewModel> m_snow;
    bool m_showsLedges = false;
    bool m_ledgesShown = true;
    SnowPicture m_picture;
    /// The snow whose changes the picture took last.
    const KelvaneData::SnowViewModel* m_drawnFrom = nullptr;
    QPointer<QQuickWindow> m_watched;
    QMetaObject::Connection m_frames;
    int m_framesSinceStep = 0;
    int m_stillSteps = 0;
    int m_stepsSinceBeat = 0;
    /// The snow's frames since the still scene's pictures were nudged, while the beat is still to turn over in them;
    /// else -1.
    int m_stepsSinceNudge = -1;
    bool m_still = false;
    int m_settlingSteps = 0;
    bool m_underDialog = false;
    bool m_beat = false;
    UILibrary::Pace m_pace;
};

}  // namespace MarodaKelvane
