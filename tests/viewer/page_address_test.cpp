#include "viewer/page_address.h"

#include "tests/support/sandbox.h"

namespace zep {
namespace {

using PageAddresses = TSandboxTest;

TEST_F(PageAddresses, TellFilesFromAddresses) {
    PutFile("Nr #1 ä?.html", "");
    PutFile(DriveC / "Hilfe/a.htm", "");
    const std::string onDriveC = "file://" + DriveC.native();
    const std::string longAddress = "http://host/" + std::string(5000, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"Nr #1 ä?.html", "file://" + std::filesystem::canonical(Work).native() + "/Nr%20%231%20%C3%A4%3F.html"},
        {"c:\\hilfe\\A.HTM", onDriveC + "/Hilfe/a.htm"},
        {"c:\\hilfe\\a.htm#oben", onDriveC + "/Hilfe/a.htm#oben"},
        {"file:///c:/hilfe/a.htm", onDriveC + "/Hilfe/a.htm"},
        {"c:\\fehlt.htm", onDriveC + "/fehlt.htm"},
        {"https://host/a?b=c#d", "https://host/a?b=c#d"},
        {"www.example.org", "http://www.example.org"},
        {longAddress, longAddress},
        {"", "about:blank"},
    };
    for (const auto& [page, address] : cases) EXPECT_EQ(PageAddress(FromUtf8(page)).toEncoded().toStdString(), address);
}

}  // namespace
}  // namespace zep
