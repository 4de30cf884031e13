#pragma once

#include <QByteArray>
#include <QMessageLogger>
#include <QUrl>

// Every log line carries the source file, line and full function signature of its call site,
// whatever the build type, so ui.log reads the same from every thread.
#define TS_DEBUG(...) QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).debug(__VA_ARGS__)
#define TS_WARNING(...) QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).warning(__VA_ARGS__)
#define TS_CRITICAL(...) QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).critical(__VA_ARGS__)

// A URL as the log shows it: without the user name and password it may carry (http://USER:PASS@host/...).
inline QByteArray loggableUrl(const QUrl& url)
{
    return url.toEncoded(QUrl::RemoveUserInfo);
}
