// The properties command of the main window: the dialog of the selected element,
// or of the experiment when nothing is selected.
#include <QString>
#include <type_traits>

#include "dialogs/element_forms.h"
#include "dialogs/property_dialogs.h"
#include "dialogs/sy_form.h"
#include "dialogs/text_form.h"
#include "editing/dialog_elements.h"
#include "editing/dialog_experiment.h"
#include "mainwindow/tform1.h"

namespace quarnex {

void TForm1::CreatePropertyDialogs() {
    dialogs_ = new PropertyDialogs(this);
}

void TForm1::PropertiesCommand() {
    const UserFrame frame = FrameOf(*st_);

    // Fills `form` from the selected record of `table`, shows it modally and writes
    // a confirmed edit back. The lens and mirror dialogs get their caption here.
    auto edit = [&](auto& form, auto& table, const char* caption = nullptr) {
        if (table.sel < 0 || table.sel >= kTableCapacity) return;
        auto& r = table.item[table.sel];
        if (caption) form.setWindowTitle(caption);
        form.Load(Fill(r, frame, latches_.lineAngle));
        ReportLineAngleError();
        form.exec();
        if (!form.confirmed()) return;
        StopWaitingRun();
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(r)>, text>) {
            // The box around the text is measured as the work area draws it.
            Store(form.Fields(), frame, *canvas_, r);
        } else {
            Store(form.Fields(), frame, r);
        }
        ReDraw();
        RunIfLive();
    };

    PropertyDialogs& d = *dialogs_;
    switch (st_->selKind < 1 ? kNone : st_->selKind) {
        case kNone: {
            d.SyForm->Load(Fill(*st_));
            d.SyForm->exec();
            if (d.SyForm->confirmed()) {
                StopWaitingRun();
                Store(d.SyForm->Fields(), *st_);
                ReDraw();
                RunIfLive();
            }
            break;
        }
        case kRay:
            edit(*d.GxForm, st_->allgx);
            break;
        case kRectGlass:
            edit(*d.FxblForm, st_->allfxbl);
            break;
        case kTriGlass:
            edit(*d.SjblForm, st_->allsjbl);
            break;
        case kConvexLens:
            edit(*d.TjForm, st_->alllxt, "理想凸透镜");
            break;
        case kConcaveLens:
            edit(*d.TjForm, st_->alllxa, "理想凹透镜");
            break;
        case kConvexMirror:
            edit(*d.QmjForm, st_->alltmj, "凸面镜");
            break;
        case kConcaveMirror:
            edit(*d.QmjForm, st_->allamj, "凹面镜");
            break;
        case kPlaneMirror:
            edit(*d.JzForm, st_->alljz);
            break;
        case kPlainLine:
            edit(*d.XdForm, st_->allline);
            break;
        case kAnnotation:
            edit(*d.TextForm, st_->alltext);
            break;
        default:
            break;  // the reserved kinds have no dialog
    }

    // Whatever the dialog did, no drag or creation outlives it.
    st_->activeTool = 0;
    st_->dragMode = 0;
}

}  // namespace quarnex
