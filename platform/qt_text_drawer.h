// The rasteriser's text on the desktop: Qt draws the glyphs into the image that
// holds the raster canvas's pixels.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <string>

#include "platform/raster/text_drawer.h"

namespace quarnex {

class QtTextDrawer final : public TextDrawer {
  public:
    // Paints on `image` until destroyed, starting with the application's font.
    // While it lives the image is being painted on, so copies of the image are
    // deep and its pixels stay where they are.
    explicit QtTextDrawer(QImage* image);

    QtTextDrawer(const QtTextDrawer&) = delete;
    QtTextDrawer& operator=(const QtTextDrawer&) = delete;

    void SetFont(const std::string& name, int pointSize) override;
    TextSize Extent(const std::string& text) override;
    TextInk Ink(const std::string& text) override;
    void DrawGlyphs(int x, int y, const std::string& text, Color color, PenMode mode) override;

    // Copies `picture` with its top-left corner at (x, y).
    void DrawPicture(int x, int y, const QImage& picture);

  private:
    // The text decoded; a text is usually measured and drawn in a row.
    const QString& Unicode(const std::string& text);

    QPainter painter_;
    std::string lastText_;
    QString lastUnicode_;
};

}  // namespace quarnex
