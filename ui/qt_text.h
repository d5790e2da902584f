// Text on its way into and out of Qt. Both are UTF-16, so escaped bytes survive the trip.
#pragma once

#include <QString>

#include "platform/native_path.h"
#include "platform/text.h"

namespace zep {

inline QString ToQString(TextView text) { return QStringView(text).toString(); }

inline Text ToText(const QString& text) { return text.toStdU16String(); }

// Qt's dialogs and views know native paths only.
inline QString ToQtPath(TextView path) { return QString::fromStdString(NativePath(path)); }

inline Text FromQtPath(const QString& path) { return PathFromNative(path.toStdString()); }

}  // namespace zep
