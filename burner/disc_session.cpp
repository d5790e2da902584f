#include "burner/disc_session.h"

#include <utility>

#include "burner/result_tables.h"

namespace zep {

void TDiscSession::Open(std::unique_ptr<IDiscMaster> discMaster) {
    FDiscMaster = std::move(discMaster);
    if (GetDiscMaster().Open() == TDiscResult::AlreadyOpen) {
        FView.ShowMessage(u"Imapi Schnittstelle ist bereits geöffnet");
    }
    FDiscMaster->ProgressAdvise(FProgressEvents, FAdviseCookie);
}

void TDiscSession::Close() {
    if (!FDiscMaster) return;
    FDiscMaster->ProgressUnadvise(FAdviseCookie);
    FDiscMaster->Close();
    FRecorders.clear();
    FDiscMaster.reset();
}

IDiscMaster& TDiscSession::GetDiscMaster() {
    if (!FDiscMaster) throw EBurnerError(u"Imapi-Objekt nicht vorhanden");
    return *FDiscMaster;
}

std::vector<Text> TDiscSession::ListFormats() {
    std::vector<TDiscFormat> formats;
    CheckResult(GetDiscMaster().EnumDiscMasterFormats(formats));
    std::vector<Text> names;
    for (const TDiscFormat format : formats) {
        if (format == TDiscFormat::Redbook) names.emplace_back(u"Redbook Audio CD");
        if (format == TDiscFormat::Joliet) names.emplace_back(u"Joilet Daten CD");
    }
    return names;
}

IJolietDiscMaster& TDiscSession::ActivateJoliet() {
    IJolietDiscMaster* joliet = nullptr;
    CheckResult(GetDiscMaster().SetActiveDiscMasterFormat(TDiscFormat::Joliet, joliet));
    return *joliet;
}

std::vector<Text> TDiscSession::ListRecorders() {
    FRecorders = EnumRecorders();
    std::vector<Text> lines;
    for (IDiscRecorder* recorder : FRecorders) {
        TDisplayNames names;
        CheckResult(recorder->GetDisplayNames(names));
        Text path;
        CheckResult(recorder->GetPath(path));
        lines.push_back(names.Vendor + u' ' + names.Product + u' ' + names.Revision);
    }
    return lines;
}

IDiscRecorder& TDiscSession::Recorder(int index) {
    if (index < 0 || index >= std::ssize(FRecorders)) throw EBurnerError(u"Kein Recorder in Liste gewählt");
    return *FRecorders[index];
}

IDiscRecorder* TDiscSession::GetActiveRecorder() {
    IDiscRecorder* recorder = nullptr;
    return Succeeded(GetDiscMaster().GetActiveDiscRecorder(recorder)) ? recorder : nullptr;
}

IDiscRecorder* TDiscSession::GetFirstRecorder() {
    const std::vector<IDiscRecorder*> recorders = EnumRecorders();
    return recorders.empty() ? nullptr : recorders.front();
}

std::vector<IDiscRecorder*> TDiscSession::EnumRecorders() {
    std::vector<IDiscRecorder*> recorders;
    CheckResult(GetDiscMaster().EnumDiscRecorders(recorders));
    return recorders;
}

}  // namespace zep
