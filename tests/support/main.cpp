// Every test runs without the developer's display, locale, time zone and settings.
#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "ZEP_OEM_CP", "ZEP_ANSI_CP", "ZEP_DISC_IMAGE"}) {
        ::unsetenv(variable);
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::setenv("ZEP_HOME", "/proc/no-home-outside-a-sandbox", 1);

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
