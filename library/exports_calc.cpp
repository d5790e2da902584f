// The exports that show the calculator and the calendar.
#include "library/boundary.h"
#include "library/calc/calc_form.h"
#include "library/calc/calendar_form.h"
#include "library/dialog_scope.h"
#include "library/include/kvr32d.h"
#include "ui/form_font.h"

using namespace zep;

int32_t KVR_CALCULATOR(double* value) {
    return Guarded(kFailed, [&] {
        double& operand = HostValue(value);
        const TDialogScope dialogs;
        const TFormFonts fonts;
        return TCalc().Execute(operand);
    });
}

int32_t KVR_GETDATE(char* date) {
    return Guarded(kFailed, [&] {
        Text text = HostText(date);
        const TDialogScope dialogs;
        const TFormFonts fonts;
        const int result = TCalender().Execute(text);
        if (text != HostText(date)) THostBuffer(date, KVR_DATE_SIZE).Put(text);
        return result;
    });
}
