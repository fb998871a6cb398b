// A Qt plug-in that the driver has loaded into an unmodified program, to ask where its elements are and what they show.
// It only looks: all input comes through the X server. Each connection carries one line of JSON each way.
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQuickItem>
#include <QQuickWindow>
#include <atomic>
#include <chrono>

namespace {

bool Matches(const QQuickItem& item, const QString& name) {
    if (name.startsWith('"'))
        return item.property("text").toString().contains(name.mid(1).chopped(1));
    return item.objectName() == name;
}

/// The part of the item that no ancestor clips away, in the window's coordinates.
QRectF VisibleArea(const QQuickItem& item) {
    // The item's own rectangle, not its bounding one, which for a focused text field is only as wide as its text.
    QRectF area = item.mapRectToScene(QRectF(QPointF(), item.size()));
    for (const QQuickItem* ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->clip())
            area &= ancestor->mapRectToScene(ancestor->clipRect());
    }
    return area;
}

/// Collects the shown items at the end of `path`, each name of which lies somewhere below the one before. Without
/// `anywhere`, only those that no ancestor clips away entirely; with `hidden`, also those that are not shown.
void Collect(const QQuickItem& parent, const QStringList& path, bool anywhere, bool hidden, QList<QQuickItem*>& found) {
    for (QQuickItem* child : parent.childItems()) {
        if (!child->isVisible() && !hidden)
            continue;
        if (!Matches(*child, path.first()))
            Collect(*child, path, anywhere, hidden, found);
        else if (path.size() > 1)
            Collect(*child, path.mid(1), anywhere, hidden, found);
        else if (anywhere || child->size().isEmpty() || !VisibleArea(*child).isEmpty())
            found << child;
    }
}

QJsonObject Describe(const QRect& area) {
    return {{"x", area.x()}, {"y", area.y()}, {"width", area.width()}, {"height", area.height()}};
}

class Probe : public QObject {
public:
    explicit Probe(const QString& socket) {
        qApp->installEventFilter(this);
        QLocalServer::removeServer(socket);
        m_server.listen(socket);
        connect(&m_server, &QLocalServer::newConnection, this, [this] { Serve(m_server.nextPendingConnection()); });
    }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (auto* window = event->type() == QEvent::Show ? qobject_cast<QQuickWindow*>(receiver) : nullptr) {
            m_window = window;
            m_frames = 0;
            connect(window, &QQuickWindow::frameSwapped, this, &Probe::CountFrame,
                    Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
        }
        return false;
    }

    void CountFrame() {
        if (m_frames++ == 0)
            m_firstFrame = std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    void Serve(QLocalSocket* client) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QLocalSocket::readyRead, this, [this, client] {
            if (client->canReadLine())
                client->write(QJsonDocument(Answer(QJsonDocument::fromJson(client->readLine()).object()))
                                  .toJson(QJsonDocument::Compact) +
                              '\n');
        });
    }

    QJsonObject Answer(const QJsonObject& question) const {
        if (!m_window || m_frames == 0)
            return {};
        QJsonObject answer{{"window", Describe(m_window->geometry())},
                           {"id", static_cast<qint64>(m_window->winId())},
                           {"title", m_window->title()},
                           {"frames", m_frames.load()},
                           {"firstFrame", m_firstFrame.load()}};
        if (const QQuickItem* focused = m_window->activeFocusItem())
            answer["focus"] = QJsonObject{{"name", focused->objectName()}, {"shown", focused->isVisible()}};
        QList<QQuickItem*> found;
        if (question.contains("element"))
            Collect(*m_window->contentItem(), question["element"].toString().split(" > "),
                    question["anywhere"].toBool(), question["hidden"].toBool(), found);
        answer["count"] = found.size();
        if (const QQuickItem* item = found.value(0)) {
            answer["area"] = Describe(VisibleArea(*item).toRect().translated(m_window->position()));
            answer["value"] = QJsonValue::fromVariant(item->property(qPrintable(question["property"].toString())));
        }
        return answer;
    }

    QLocalServer m_server;
    QPointer<QQuickWindow> m_window;
    std::atomic<int> m_frames = 0;
    std::atomic<qint64> m_firstFrame = 0;
};

}  // namespace

class ProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "Probe.json")

public:
    QObject* create(const QString&, const QString& socket) override { return new Probe(socket); }
};

#include "Probe.moc"
