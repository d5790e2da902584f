// Tests against the scripted driver. Messages are written in hexadecimal, the bytes in their order on the wire.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/library/telephony/scripted_driver.h"

namespace zep {

using TLines = std::vector<std::string>;

std::string ToHex(std::span<const std::byte> bytes);
TBytes FromHex(std::string_view hex);  // blanks do not count

// A whole message as ToHex gives it: a header made for the command and subcommand that `hex` begins with, and the rest.
std::string Wire(std::string_view hex, int messageNumber = 0);

// The CONNECT_IND of a telephone call.
std::string Offer(std::string_view calling, std::string_view called, const std::string& plci = "01010000");

// The normal end of that call.
inline const std::string kDisconnectInd = Wire("0482 01010000 9034");

std::filesystem::path DriverFolder(const std::string& target);

class TDriverTest : public testing::Test {
protected:
    // Loads the driver by its path, after which it answers to its bare name as well.
    TDriverTest();

    TScript Script();
    void ChangeScript(const std::function<void(TScript&)>& change);
    void AwaitScript(const std::function<bool(const TScript&)>& condition);

    // Queues messages for the latest registration, and returns when its thread is at work on them.
    void Deliver(const TLines& messages);

    // All that the driver was sent since the last call.
    TLines TakeSent();

    // Delivers, turns the loop once and takes what was sent. The built library has a loop of its own.
    TLines Receive(const TLines& messages);

private:
    TScriptedDriver& FDriver;
};

}  // namespace zep
