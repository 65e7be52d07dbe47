// SPDX-License-Identifier: GPL-3.0-or-later
// The nine property dialogs of a main window, created with it and reused for every
// showing. The main window owns them as its child windows.
#pragma once

#include <QObject>

class QWidget;

namespace quarnex {

class TGxForm;
class TFxblForm;
class TSjblForm;
class TTjForm;
class TJzForm;
class TXdForm;
class TTextForm;
class TQmjForm;
class TSyForm;

class PropertyDialogs : public QObject {
    Q_OBJECT
  public:
    explicit PropertyDialogs(QWidget* owner);

    TGxForm* GxForm;
    TFxblForm* FxblForm;
    TSjblForm* SjblForm;
    TTjForm* TjForm;
    TJzForm* JzForm;
    TXdForm* XdForm;
    TTextForm* TextForm;
    TQmjForm* QmjForm;
    TSyForm* SyForm;
};

}  // namespace quarnex
