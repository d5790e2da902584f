// A format that keeps nothing but its list, so that the model can be watched alone. An item's data is its name.
#pragma once

#include "engine/archive/archive.h"
#include "engine/archive/extraction_target.h"
#include "engine/base/engine_errors.h"
#include "engine/base/names.h"
#include "tests/support/sandbox.h"

namespace zep {

class TFakeArchive final : public TArchive {
public:
    explicit TFakeArchive(const std::vector<Text>& names = {}) : TArchive(u"own.zip", TFileMode::Create) {
        for (const Text& name : names) FItemList.Add(Named(name));
        SetBaseDirectory({});
        ExtractOptions = {TExtractOption::eoCreateDirs, TExtractOption::eoRestorePath};
        OnProcessItemFailure = [this](TEventSender&, TArchiveItem& item, TProcessType, TErrorClass, int code) {
            Failures.emplace_back(item.FileName(), code);
            FailuresWithException += std::current_exception() ? 1 : 0;
        };
    }

    bool SupportsEmptyFolders() const override { return true; }
    using TArchive::MakeStoredName;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const TArchiveItem& item : FItemList) names.push_back(ToUtf8(item.FileName()));
        return names;
    }

    TArchiveItem& operator[](int index) { return FItemList.Items(index); }

    std::vector<std::pair<Text, int>> Failures;
    std::size_t FailuresWithException = 0;
    int Saves = 0;
    bool Loadable = true;

private:
    struct TItem : TArchiveItem {
        bool IsDirectory() const override { return FileName().ends_with(u'/'); }
    };

    static std::unique_ptr<TArchiveItem> Named(TextView name) {
        auto item = std::make_unique<TItem>();
        item->SetFileName(name);
        return item;
    }

    std::unique_ptr<TArchiveItem> CreateItem(TextView fileName) override {
        Text name = MakeStoredName(fileName);
        ToForwardSlashes(name);
        auto item = Named(name);
        item->DiskFileName = FullPath(fileName);
        return item;
    }

    void ExtractItemAt(int index, TextView newName) override {
        if ((*this)[index].IsDirectory()) return ExtractFolder((*this)[index], newName);
        TExtractionTarget target(newName, Replacements());
        ExtractItemToStreamAt(index, &target.Stream());
        target.Commit((*this)[index]);
    }

    void ExtractItemToStreamAt(int index, TStream* stream) override {
        stream->WriteBuffer(AsBytes(ToUtf8((*this)[index].FileName())));
        TestItemAt(index);
    }

    void TestItemAt(int index) override {
        if ((*this)[index].FileName().starts_with(u"damaged")) throw EZipBadCRC();
    }

    void LoadArchive() override {
        if (!Loadable) throw EZipInvalid();
    }

    void SaveArchive() override {
        ++Saves;
        FItemList.DeleteIf([](const TArchiveItem& item) { return item.Action == TArchiveAction::aaDelete; });
        for (TArchiveItem& item : FItemList) item.Action = TArchiveAction::aaNone;
    }
};

}  // namespace zep
