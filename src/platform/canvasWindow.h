// The phone's screen on the desktop: a window of the device's size in pixels
// that shows the engine's stage through the Renderer, turns the mouse into
// touches and Escape (or a Back key) into the "back" key, and runs the
// engine's clock at 30 frames per second in real time. Native controls are
// its child widgets.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "platform/renderer.h"

namespace platform {

class CanvasWindow : public QWidget {
public:
    // `backgroundGrey` gives the grey behind everything the tree draws.
    CanvasWindow(Renderer& renderer, std::function<double()> backgroundGrey);

    // The device's size in pixels; the window cannot be resized.
    void setDeviceSize(QSize size);
    // Device pixels per content unit.
    double scaleX() const { return width() / engine::kContentWidth; }
    double scaleY() const { return height() / engine::kContentHeight; }

    // Starts showing `engine` and running its clock from 0. The engine must
    // outlive the event loop that runs this window.
    void run(engine::Engine& engine);

    // Runs once, after the first frame of the engine's stage has been
    // painted (on the next event-loop turn, outside the paint); the engine
    // hears of that frame right after these callbacks.
    void onFirstFrame(std::function<void()> callback);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Sees the keys of every widget in this window before they do.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    void touch(engine::TouchEvent::Phase phase, QPointF position);
    // Whether a key event is the phone's back key; handles it if so.
    bool backKey(const QKeyEvent& event);
    void repaintIfChanged();

    Renderer& renderer_;
    std::function<double()> backgroundGrey_;
    engine::Engine* engine_ = nullptr;
    QTimer timer_;
    QElapsedTimer clock_;
    uint64_t paintedFrame_ = 0;
    bool touching_ = false;
    bool painted_ = false;
    std::vector<std::function<void()>> firstFrame_;
};

}  // namespace platform
