// Shows one dialog and prints its result and value: dialog_runner calculator NUMBER, or dialog_runner calendar DATE.
#include <iostream>

#include "library/calc/calc_form.h"
#include "library/calc/calendar_form.h"
#include "platform/command_line.h"
#include "ui/application.h"

int main() {
    using namespace zep;
    const auto application = CreateApplication("Dialog");
    Text text = Parameter(2);
    if (Parameter(1) == u"calculator") {
        double value = TextToFloat<double>(text, LoadLocale("C")).value_or(0);
        const int result = TCalc().Execute(value);
        std::cout << result << ' ' << value;
    } else {
        const int result = TCalender().Execute(text);
        std::cout << result << ' ' << ToUtf8(text);
    }
}
