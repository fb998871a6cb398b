#include "MarodaKelvane/SnowLayer.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <algorithm>
#include <array>
#include <utility>

#include "KelvaneData/Services/SnowField.h"

namespace MarodaKelvane {
namespace {

using KelvaneData::SnowField;

/// For how many of the snow's frames in a row the window must draw nothing else before the still scene is drawn into
/// pictures: longer than a caret blinks.
constexpr int StillSteps = 20;
/// How often, in the snow's frames, a pixel of the still scene's pictures changes: every 5 s. Each time draws all of
/// them again.
constexpr int BeatSteps = 100;
/// For how many of the snow's frames the window's own frames say nothing after it made, dropped or nudged its pictures:
/// the last of them may come after the snow's next frame.
constexpr int SettlingSteps = 2;
/// The snow's frames after the still scene's pictures were made, or after a part went away, in which the beat turns
/// over: the software renderer's picture of a layer is not drawn again when a part in it goes away, nor when a part
/// changes in the frame after the picture's first, and shows that change only with a later change in the picture; in a
/// new picture, only with one made some frames later. Each turn draws the pictures again.
constexpr std::array NudgeSteps = {1, 3, 6};

bool DrawnByProcessor(const QQuickWindow* window) {
    return window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

/// The doubled snow, painted by the software renderer's own painter straight from the layer's image: as a texture, the
/// whole image would be copied for every frame.
class PaintedSnow : public QSGRenderNode {
public:
    PaintedSnow(QQuickWindow* window, const QImage& image) : m_window(window), m_image(image) {}

    void SetRect(const QRectF& rect) { m_rect = rect; }

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);  // in window coordinates: before the transform
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->drawImage(m_rect, m_image);
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_rect; }

private:
    QQuickWindow* m_window;
    const QImage& m_image;
    QRectF m_rect;
};

}  // namespace

SnowLayer::SnowLayer(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &SnowLayer::showsLedgesChanged, this, [this] { update(); });
    connect(this, &SnowLayer::visibleChanged, this, &SnowLayer::cachesStillSceneChanged);
    connect(this, &SnowLayer::visibleChanged, this, &SnowLayer::FollowSnow);
    connect(this, &SnowLayer::windowChanged, this, &SnowLayer::cachesStillSceneChanged);
    connect(this, &SnowLayer::windowChanged, this, &SnowLayer::WatchWindow);
    // What changed behind a dialog shows when it goes.
    connect(this, &SnowLayer::underDialogChanged, this, [this] {
        m_settlingSteps = SettlingSteps;
        Nudge();
    });
}

void SnowLayer::WatchWindow() {
    disconnect(m_frames);
    m_watched = window();
    if (m_watched)
        m_frames = connect(m_watched, &QQuickWindow::frameSwapped, this, [this] { ++m_framesSinceStep; });
}

void SnowLayer::FollowSnow() {
    m_pace.SetRunning(m_snow && m_snow->IsSnowing() && !m_snow->IsPaused() && isVisible());
}

void SnowLayer::Restill() {
    // What the resting snow left behind its dialog is drawn as it is until the falling snow has shown it for a while:
    // pictures made in the frame in which a dialog takes another's place, as the snow falls on again behind a question
    // after a loading dialog, show nothing of the window in their first frame.
    m_still = false;
    m_stillSteps = 0;
    m_stepsSinceNudge = -1;
    emit cachesStillSceneChanged();
}

void SnowLayer::Nudge() {
    if (m_still)
        m_stepsSinceNudge = 0;
}

void SnowLayer::Step() {
    // Each frame of snow draws one frame of the window; any more drew something else. The software renderer's picture
    // of a layer can miss a change of its parts (see NudgeSteps): while they move, they are drawn as they are, and
    // once they have stood still for a while, into new pictures, in which a pixel changes every so often for what a
    // frame too slow to tell changes apart may have hidden. The frames that a dialog draws over them say nothing of
    // them, nor do those in which the beat turns over.
    const bool nudged = m_stepsSinceNudge >= 0;
    if (nudged && ++m_stepsSinceNudge > NudgeSteps.back()) {
        m_stepsSinceNudge = -1;
        m_settlingSteps = SettlingSteps;
    }
    const bool settling = nudged || m_settlingSteps > 0;
    m_settlingSteps = std::max(m_settlingSteps - 1, 0);
    const bool moved = m_framesSinceStep > 1 && !settling;
    m_framesSinceStep = 0;
    if (moved && !m_underDialog)
        m_stillSteps = 0;
    else if (m_stillSteps < StillSteps)
        ++m_stillSteps;
    if (const bool still = m_stillSteps == StillSteps; still != m_still) {
        m_still = still;
        m_settlingSteps = SettlingSteps;  // making or dropping the pictures draws frames of its own
        m_stepsSinceBeat = 0;
        m_stepsSinceNudge = -1;
        emit cachesStillSceneChanged();
        Nudge();
    } else if (std::ranges::find(NudgeSteps, m_stepsSinceNudge) != NudgeSteps.end() ||
               (m_still && ++m_stepsSinceBeat == BeatSteps)) {
        m_stepsSinceBeat = 0;
        m_beat = !m_beat;
        m_settlingSteps = SettlingSteps;
        emit stillSceneBeatChanged();
    }
    m_pace.Beat();
    update();
}

void SnowLayer::SetSnow(KelvaneData::SnowViewModel* snow) {
    if (m_snow == snow)
        return;
    if (m_snow)
        disconnect(m_snow, nullptr, this, nullptr);
    m_snow = snow;
    if (m_snow) {
        m_snow->SetLedgesShown(m_ledgesShown);
        connect(m_snow, &KelvaneData::SnowViewModel::bitmapChanged, this, &SnowLayer::Step);
        connect(m_snow, &KelvaneData::SnowViewModel::snowingChanged, this, [this] {
            update();
            FollowSnow();
            emit cachesStillSceneChanged();
        });
        connect(m_snow, &KelvaneData::SnowViewModel::pausedChanged, this, &SnowLayer::FollowSnow);
        connect(m_snow, &KelvaneData::SnowViewModel::pausedChanged, this, &SnowLayer::Restill);
    }
    FollowSnow();
    update();
    emit snowChanged();
    emit cachesStillSceneChanged();
}

void SnowLayer::SetLedgesShown(bool shown) {
    if (std::exchange(m_ledgesShown, shown) == shown)
        return;
    if (m_snow)
        m_snow->SetLedgesShown(shown);
    emit ledgesShownChanged();
}

bool SnowLayer::CachesStillScene() const {
    // Resting snow draws nothing, and a still scene drawn into a picture of its own shows a change only with the next
    // frame after it.
    return m_still && isVisible() && m_snow && m_snow->IsSnowing() && !m_snow->IsPaused() && DrawnByProcessor(window());
}

void SnowLayer::Draw(std::span<const std::uint32_t> bitmap, bool software) {
    // What changed is known of the field drawn last.
    if (std::exchange(m_drawnFrom, m_snow.get()) != m_snow)
        m_picture.DrawAllNext();
    m_picture.Draw(bitmap, m_snow->Changed(), m_showsLedges, software);
    m_snow->ForgetChanges();
}

QSGNode* SnowLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const std::span<const std::uint32_t> bitmap = m_snow ? m_snow->Bitmap() : std::span<const std::uint32_t>();
    if (bitmap.size() != std::size_t{SnowField::Width} * SnowField::Height) {
        delete old;
        return nullptr;
    }
    // A graphics device scales the bitmap smoothly for nothing. Drawn on the processor, the smooth scaling of the whole
    // window would cost most of each frame: the snow is doubled here, where it changed, as smooth scaling would.
    const bool software = DrawnByProcessor(window());
    Draw(bitmap, software);
    if (software) {
        auto* node = old ? static_cast<PaintedSnow*>(old) : new PaintedSnow(window(), m_picture.Image());
        node->SetRect(boundingRect());
        node->markDirty(QSGNode::DirtyMaterial);
        return node;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(m_picture.Image()));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setRect(boundingRect());
    return node;
}

}  // namespace MarodaKelvane
