// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/property_dialogs.h"

#include <QWidget>

#include "dialogs/element_forms.h"
#include "dialogs/sy_form.h"
#include "dialogs/text_form.h"

namespace quarnex {

// Builds the nine property dialogs once, each with the owner widget as its Qt parent, so the
// owner's destruction deletes them and this object too. The members are plain pointers that nobody
// else should delete, and each object name repeats its member's name for lookups by name.
PropertyDialogs::PropertyDialogs(QWidget* owner)
    : QObject(owner),
      GxForm(new TGxForm(owner)),
      FxblForm(new TFxblForm(owner)),
      SjblForm(new TSjblForm(owner)),
      TjForm(new TTjForm(owner)),
      JzForm(new TJzForm(owner)),
      XdForm(new TXdForm(owner)),
      TextForm(new TTextForm(owner)),
      QmjForm(new TQmjForm(owner)),
      SyForm(new TSyForm(owner)) {
    GxForm->setObjectName("GxForm");
    FxblForm->setObjectName("FxblForm");
    SjblForm->setObjectName("SjblForm");
    TjForm->setObjectName("TjForm");
    JzForm->setObjectName("JzForm");
    XdForm->setObjectName("XdForm");
    TextForm->setObjectName("TextForm");
    QmjForm->setObjectName("QmjForm");
    SyForm->setObjectName("SyForm");
}

}  // namespace quarnex
