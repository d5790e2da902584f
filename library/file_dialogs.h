// The dialogs that choose a file or folder. They need a TDialogScope, and give nothing when cancelled.
// Filters are as file_filter.h describes them.
#pragma once

#include <optional>

#include "platform/text.h"

namespace zep {

// The file need not exist.
std::optional<Text> ChooseFileToOpen(TextView initialFile, TextView filter);
std::optional<Text> ChoosePictureToOpen(TextView initialFile, TextView filter);

struct TSaveChoice {
    Text FileName;    // with its default extension
    int FilterIndex;  // from 1
};

std::optional<TSaveChoice> ChooseFileToSave(TextView filter);

// Offers the drives beside the folders.
std::optional<Text> ChooseFolder(TextView initialFolder);

// Stays within `root`, when that is a folder.
std::optional<Text> BrowseForFolder(TextView initialFolder, TextView caption, TextView root);

}  // namespace zep
