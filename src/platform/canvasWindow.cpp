#include "platform/canvasWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace platform {

CanvasWindow::CanvasWindow(Renderer& renderer, std::function<double()> backgroundGrey)
    : renderer_(renderer), backgroundGrey_(std::move(backgroundGrey)) {
    // The canvas never takes the keyboard focus: as on a phone, touching the
    // screen outside a text field leaves the field editing until the app
    // ends it. The back key is taken before any field sees it (a field
    // would keep the release, and the app acts on the release).
    setFocusPolicy(Qt::NoFocus);
    QCoreApplication::instance()->installEventFilter(this);
    // Everything is painted on each frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1000 / engine::kFramesPerSecond);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void CanvasWindow::setDeviceSize(QSize size) {
    setFixedSize(size);
}

void CanvasWindow::run(engine::Engine& engine) {
    engine_ = &engine;
    clock_.start();
    timer_.start();
    // The first screen's pictures are scaled on worker threads while the
    // window is shown, not while its first frame is painted.
    renderer_.prepare(engine.stage().root(), size());
    update();
}

void CanvasWindow::onFirstFrame(std::function<void()> callback) {
    firstFrame_.push_back(std::move(callback));
}

void CanvasWindow::tick() {
    engine_->advanceTo(static_cast<double>(clock_.elapsed()));
    repaintIfChanged();
}

void CanvasWindow::repaintIfChanged() {
    if (engine_ && engine_->frame() != paintedFrame_) update();
}

void CanvasWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Renderer::backgroundColor(backgroundGrey_()));
    if (!engine_) return;
    paintedFrame_ = engine_->frame();
    renderer_.paint(painter, engine_->stage().root(), size());
    if (!painted_) {
        painted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                for (auto& callback : std::exchange(firstFrame_, {})) callback();
                engine_->firstFrameShown();
                repaintIfChanged();
            },
            Qt::QueuedConnection);
    }
}

void CanvasWindow::touch(engine::TouchEvent::Phase phase, QPointF position) {
    if (!engine_) return;
    engine::TouchEvent event;
    event.phase = phase;
    event.x = position.x() / scaleX();
    event.y = position.y() / scaleY();
    event.id = 0;
    engine_->dispatchTouch(event);
    repaintIfChanged();
}

void CanvasWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || touching_) return;
    touching_ = true;
    touch(engine::TouchEvent::Phase::Began, event->position());
}

void CanvasWindow::mouseMoveEvent(QMouseEvent* event) {
    if (touching_) touch(engine::TouchEvent::Phase::Moved, event->position());
}

void CanvasWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !touching_) return;
    touching_ = false;
    touch(engine::TouchEvent::Phase::Ended, event->position());
}

bool CanvasWindow::backKey(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Escape && event.key() != Qt::Key_Back) return false;
    // A held key is one press, as on a phone.
    if (event.isAutoRepeat()) return true;
    if (engine_) {
        engine_->dispatchKey({"back", event.type() == QEvent::KeyPress
                                          ? engine::KeyEvent::Phase::Down
                                          : engine::KeyEvent::Phase::Up});
        repaintIfChanged();
    }
    return true;
}

bool CanvasWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    // Keys of this window only: an alert is a window of its own, and a
    // phone's back key does not reach the app through it.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    return backKey(static_cast<const QKeyEvent&>(*event));
}

}  // namespace platform
