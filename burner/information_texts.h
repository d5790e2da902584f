// The lines that describe a recorder and its disc. What a recorder does not answer has no line.
#pragma once

#include <vector>

#include "burner/disc/disc_master.h"

namespace zep {

// Type, state and kind of medium.
std::vector<Text> DescribeRecorder(IDiscRecorder& recorder);

// Raises when the properties cannot be read.
std::vector<Text> DescribeProperties(IDiscRecorder& recorder);

// The recorder has to be open.
std::vector<Text> DescribeDisc(IDiscRecorder& recorder);

}  // namespace zep
