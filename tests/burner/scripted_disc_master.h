// A disc master with the discs and faults that no file can imitate, and a window that only takes notes.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "burner/disc_session.h"
#include "tests/support/sandbox.h"

namespace zep {

using TLines = std::vector<std::string>;

struct TScript {
    std::map<std::string, std::uint32_t> Results;         // by the name of the call; any other succeeds
    std::map<std::string, std::function<void()>> During;  // what else happens in a call
    int Recorders = 1;
    TRecorderType RecorderType = TRecorderType::CDRW;
    TRecorderState RecorderState = TRecorderState::Idle;
    TMediaType MediaType = TMediaType::CDDAOrCDROM;
    TMediaFlags MediaFlags;
    TMediaInfo MediaInfo;
    std::optional<std::int32_t> WriteSpeed;

    TLines Calls;
    TTree Added;
    IDiscMasterProgressEvents* Events = nullptr;

    TDiscResult Call(const std::string& name) {
        Calls.push_back(name);
        if (During.contains(name)) During[name]();
        return TDiscResult{Results.contains(name) ? Results[name] : 0};
    }

    template <class TValue>
    TDiscResult Answer(const std::string& name, TValue& target, const std::type_identity_t<TValue>& value) {
        const TDiscResult result = Call(name);
        if (Succeeded(result)) target = value;
        return result;
    }

    std::ptrdiff_t Count(const std::string& name) const { return std::ranges::count(Calls, name); }
};

class TScriptedRecorder final : public IDiscRecorder {
public:
    explicit TScriptedRecorder(TScript& script) : FScript(script) {}

    TDiscResult GetRecorderType(TRecorderType& type) override {
        return FScript.Answer("GetRecorderType", type, FScript.RecorderType);
    }
    TDiscResult GetDisplayNames(TDisplayNames& names) override {
        return FScript.Answer("GetDisplayNames", names, {u"Acme", u"Writer", u"1.0"});
    }
    TDiscResult GetPath(Text&) override { return FScript.Call("GetPath"); }
    TDiscResult GetRecorderProperties(TRecorderProperties& properties) override {
        return FScript.Answer("GetRecorderProperties", properties, {FScript.WriteSpeed});
    }
    TDiscResult GetRecorderState(TRecorderState& state) override {
        return FScript.Answer("GetRecorderState", state, FScript.RecorderState);
    }
    TDiscResult OpenExclusive() override { return FScript.Call("OpenExclusive"); }
    TDiscResult QueryMediaType(TMediaType& type, TMediaFlags& flags) override {
        flags = FScript.MediaFlags;
        return FScript.Answer("QueryMediaType", type, FScript.MediaType);
    }
    TDiscResult QueryMediaInfo(TMediaInfo& info) override {
        return FScript.Answer("QueryMediaInfo", info, FScript.MediaInfo);
    }
    TDiscResult Eject() override { return FScript.Call("Eject"); }
    TDiscResult Erase(bool fullErase) override { return FScript.Call(fullErase ? "EraseFully" : "Erase"); }
    TDiscResult Close() override { return FScript.Call("CloseRecorder"); }

private:
    TScript& FScript;
};

class TScriptedDiscMaster final : public IDiscMaster, private IJolietDiscMaster {
public:
    explicit TScriptedDiscMaster(TScript& script) : FScript(script), FRecorder(script) {}

    TDiscResult Open() override { return FScript.Call("Open"); }
    TDiscResult EnumDiscMasterFormats(std::vector<TDiscFormat>& formats) override {
        return FScript.Answer("EnumDiscMasterFormats", formats, {TDiscFormat::Redbook, TDiscFormat::Joliet});
    }
    TDiscResult SetActiveDiscMasterFormat(TDiscFormat, IJolietDiscMaster*& formatObject) override {
        return FScript.Answer("SetActiveDiscMasterFormat", formatObject, this);
    }
    TDiscResult EnumDiscRecorders(std::vector<IDiscRecorder*>& recorders) override {
        recorders.assign(FScript.Recorders, &FRecorder);
        return FScript.Call("EnumDiscRecorders");
    }
    TDiscResult GetActiveDiscRecorder(IDiscRecorder*& recorder) override {
        return FScript.Answer("GetActiveDiscRecorder", recorder, &FRecorder);
    }
    TDiscResult SetActiveDiscRecorder(IDiscRecorder&) override { return FScript.Call("SetActiveDiscRecorder"); }
    TDiscResult ClearFormatContent() override { return FScript.Call("ClearFormatContent"); }
    TDiscResult ProgressAdvise(IDiscMasterProgressEvents& events, std::uintptr_t&) override {
        return FScript.Answer("ProgressAdvise", FScript.Events, &events);
    }
    TDiscResult ProgressUnadvise(std::uintptr_t) override { return FScript.Call("ProgressUnadvise"); }
    TDiscResult RecordDisc(bool simulate, bool ejectAfterBurn) override {
        EXPECT_TRUE(!simulate && ejectAfterBurn);
        const TDiscResult result = FScript.Call("RecordDisc");
        FScript.Events->NotifyBurnComplete(TDiscResult::Ok);  // only the result is to be believed
        return result;
    }
    TDiscResult Close() override { return FScript.Call("Close"); }

private:
    TDiscResult AddData(TextView storage, bool) override {
        FScript.Added = TreeOf(NativePath(storage));
        return FScript.Call("AddData");
    }

    TScript& FScript;
    TScriptedRecorder FRecorder;
};

class TScriptedTest : public TSandboxTest, protected IBurnerView {
protected:
    TScriptedTest() {
        Session.Open(std::make_unique<TScriptedDiscMaster>(Script));
        Session.ListRecorders();
    }

    // The messages that the action shows, and last the error that it raises behind a '!'.
    TLines Told(const std::function<void()>& action) {
        Messages.clear();
        Script.Calls.clear();
        try {
            action();
        } catch (const std::exception& error) {
            Messages.push_back(std::string("!") + error.what());
        }
        EXPECT_EQ(Script.Count("OpenExclusive"), Script.Count("CloseRecorder"));
        EXPECT_FALSE(Active);
        EXPECT_EQ(Progress, 0);
        EXPECT_TRUE(std::filesystem::is_empty(Temp));
        return Messages;
    }

    void SetStatus(TextView text) override { Status = ToUtf8(text); }
    void SetProgress(int completed, int total) override { Progress = 100 * completed / total; }
    void ResetProgress() override { Progress = 0; }
    void ClearProperties() override { Properties.clear(); }
    void AddProperty(TextView line) override { Properties.push_back(ToUtf8(line)); }
    void ShowActivity(bool visible) override { Active = visible; }
    void ShowMessage(TextView text) override { Messages.push_back(ToUtf8(text)); }
    void ProcessMessages() override { ++Turns; }

    std::string Status;
    TLines Messages;
    TLines Properties;
    int Progress = 0;
    int Turns = 0;
    bool Active = false;
    TScript Script;
    TDiscSession Session{*this};
};

}  // namespace zep
