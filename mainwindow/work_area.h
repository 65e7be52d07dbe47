// SPDX-License-Identifier: GPL-3.0-or-later
// The 800 by 600 picture the experiment is drawn on, shown at the view's scale:
// the bitmap itself, each of its pixels a block of screen pixels, or, smoothed, the
// drawing calls that made it drawn again at the screen's resolution. The pointer
// is reported in whole bitmap pixels whatever the scale; the middle button, and
// the left one with Space held, pan the view instead.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

namespace quarnex {

class DrawingList;

// How the work area is shown.
struct WorkAreaView {
    double scale = 1;     // screen pixels (device-independent) per picture pixel
    bool smooth = false;  // the drawing calls again, antialiased, at the screen's resolution
    bool bold = false;    // smooth strokes two screen pixels wider than a picture pixel
};

class WorkArea : public QWidget {
    Q_OBJECT
  public:
    // `drawing` holds the calls the bitmap was drawn with, for the smooth view.
    WorkArea(QImage* bitmap, const DrawingList* drawing, QWidget* parent = nullptr);

    // Shows the bitmap's current content at once (not at the next event-loop pass).
    void Refresh();

    void SetView(WorkAreaView view);
    // Space held: the left button pans the view too.
    void SetSpaceHeld(bool held) { spaceHeld_ = held; }
    const WorkAreaView& View() const { return view_; }

    // The smooth picture of `drawing` at `scale` device pixels per picture pixel,
    // `width` by `height` picture pixels, drawn in `bands` bands of rows side by side
    // (0: as many as the processor has cores, up to 4), which give the same picture.
    static QImage SmoothPicture(const DrawingList& drawing, QSize picture, double scale, bool bold,
                                int bands = 0);

  signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void moved(int x, int y);
    void released(Qt::MouseButton button, int x, int y);
    void doubleClicked();
    // Ctrl and the wheel: `steps` notches (positive away from the user) at `at`, in
    // the work area's own coordinates.
    void zoomWheeled(double steps, QPointF at);
    // The middle button dragged the view by `by` screen pixels.
    void panned(QPoint by);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    int PixelX(const QMouseEvent* e) const;
    int PixelY(const QMouseEvent* e) const;

    QImage* bitmap_;
    const DrawingList* drawing_;
    WorkAreaView view_;
    // Where the middle button's drag was last, in global screen pixels; none when
    // it is up.
    std::optional<QPoint> panFrom_;
    bool spaceHeld_ = false;
};

}  // namespace quarnex
