#include "viewer/page_address.h"

#include "platform/errors.h"
#include "platform/file_status.h"
#include "platform/path.h"
#include "ui/qt_text.h"

namespace zep {
namespace {

bool IsThere(TextView path) {
    try {
        return NameIsTaken(path);
    } catch (const EInOutError&) {
        return false;  // too long for a name, as an address may be, or out of reach, which the browser will say
    }
}

QUrl FileAddress(TextView path) {
    std::string native = NativePath(FullPath(path));
    if (native.empty()) native = '/' + ToUtf8(path);  // no such drive: let the browser say what it cannot find
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(native).toPercentEncoding("/"));
}

QUrl WithAnchor(QUrl address, const QString& anchor) {
    address.setFragment(anchor);
    return address;
}

}  // namespace

QUrl PageAddress(TextView page) {
    if (page.empty()) return {"about:blank"};
    if (IsThere(page)) return FileAddress(page);

    const std::size_t hash = page.rfind(u'#');
    if (hash != TextView::npos && IsThere(page.substr(0, hash))) {
        return WithAnchor(FileAddress(page.substr(0, hash)), ToQString(page.substr(hash + 1)));
    }
    if (IsAbsolutePath(page) || page.starts_with(u'.')) return FileAddress(page);

    QUrl address = QUrl::fromUserInput(ToQString(page));
    if (const Text path = ToText(address.path().mid(1)); address.isLocalFile() && HasDrive(path)) {
        return WithAnchor(FileAddress(path), address.fragment());
    }
    return address.isValid() ? address : FileAddress(page);
}

}  // namespace zep
