// SPDX-License-Identifier: GPL-3.0-or-later
// The rasteriser's text on the desktop: Qt draws the glyphs of each text once, and
// they go into the raster canvas's pixels from then on.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <string>

#include "platform/raster/caching_text_drawer.h"

namespace quarnex {

class QtTextDrawer final : public CachingTextDrawer {
  public:
    // Paints on `image` (32-bit RGB) until destroyed, starting with the application's
    // font. While it lives the image is being painted on, so copies of the image are
    // deep and its pixels stay where they are.
    explicit QtTextDrawer(QImage* image);

    void SetFont(const std::string& name, int pointSize) override;
    TextInk Ink(const std::string& text) override;

    // Copies `picture` with its top-left corner at (x, y).
    void DrawPicture(int x, int y, const QImage& picture);

  private:
    TextSize Measure(const std::string& text) override;
    void DrawOnScratch(const std::string& text, const TextInk& area, PenMode mode,
                       const PixelBuffer& scratch) override;
    void DrawDirectly(int x, int y, const std::string& text, Color color, PenMode mode) override;

    // The text decoded; a text is usually measured and drawn in a row.
    const QString& Unicode(const std::string& text);

    QPainter painter_;
    const int dotsPerMeterX_, dotsPerMeterY_;
    std::string lastText_;
    QString lastUnicode_;
};

}  // namespace quarnex
