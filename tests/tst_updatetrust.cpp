// Updates you can trust, against the stand-in server (over https, with a certificate made here) and a virtual
// Ariette (DSP v2.3) behind a running device worker: the update-target file is believed only with the publisher's
// signature, an image reaches the unit only when its size and SHA-256 are the published ones, and plain http,
// redirects and credentials go nowhere they should not. Whatever the server does wrong, nothing reaches the unit,
// nothing is opened and no file is left.

#include "globals.h"

#include "support/SignalRelay.h"
#include "support/SleepRecorder.h"
#include "support/TestFiles.h"
#include "support/UpdateServer.h"
#include "support/VirtualBusFixture.h"
#include "support/WorkerThreads.h"

#include <QAuthenticator>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QtTest>

#include <csignal>
#include <sodium.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
constexpr int kWaitMs = 10000;
const QByteArray kPublisherSeed(32, '\x11'); // the key info.ini trusts in this suite
const QByteArray kStrangerSeed(32, '\x22');
const QString kNoVersions = "newVersions(,,,,,,false)";
const QString kOffered = "operationFinished(0,true)";
const QString kSignature = QString(UpdateServer::UpdateTargetsPath) + ".sig";

QByteArray signWith(const QByteArray& seed, const QByteArray& data, QByteArray* pPublicKey = nullptr)
{
    unsigned char pk[32], sk[64], signature[64];
    crypto_sign_seed_keypair(pk, sk, reinterpret_cast<const unsigned char*>(seed.constData()));
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(data.constData()),
                         static_cast<unsigned long long>(data.size()), sk);
    if (pPublicKey != nullptr)
        *pPublicKey = QByteArray(reinterpret_cast<const char*>(pk), 32);
    return QByteArray(reinterpret_cast<const char*>(signature), 64);
}

// A DSP image in the .ldr text form, one "0xNN" line per byte: 3000 lines, 15,000 bytes.
const QByteArray kImage = [] {
    QByteArray text;
    for (int i = 0; i < 3000; ++i)
        text += "0x" + QByteArray::number((i * 37 + 11) & 0xFF, 16).rightJustified(2, '0').toUpper() + "\n";
    return text;
}();

// One revision, of the Ariette ("DSP ...") or of the application, with the size and SHA-256 of `published`.
QByteArray targets(const QString& version, const QString& url, const QByteArray& published, bool bDigests = true)
{
    const QString sha256 = QCryptographicHash::hash(published, QCryptographicHash::Sha256).toHex();
    const QString digests = QString(R"( Size="%1" Sha256="%2")").arg(published.size()).arg(sha256);
    const QString product =
        version.startsWith("DSP") ? "Stage Ariette\" ProductID=\"0x2" : "Stage Librarian\" ProductID=\"0x3";
    return QString(
               R"(<?xml version="1.0"?><UpdateTargets><Family Name="Tessitra" FamilyID="0x60"><Product Name="%1">)"
               R"(<Revisions><Revision Version="%2" ImageUrl="%3"%4/></Revisions></Product></Family></UpdateTargets>)")
        .arg(product, version, url, bDigests ? digests : QString())
        .toUtf8();
}
} // namespace

class TestUpdateTrust : public QObject
{
    Q_OBJECT

public slots: // the credentials handler: a request that wrongly reaches it would carry a password
    void onAuthenticationRequired(QNetworkReply*, QAuthenticator* authenticator)
    {
        ++m_iCredentialCalls;
        authenticator->setUser("singer");
        authenticator->setPassword("s3cret");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid() && m_certificate.isValid());
        const QString openssl = "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj "
                                "/CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout %1 -out %2";
        QCOMPARE(QProcess::execute(
                     "openssl",
                     openssl.arg(m_certificate.filePath("key.pem"), m_certificate.filePath("cert.pem")).split(' ')),
                 0);
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration(); // the test's own trust, nothing else
        ssl.setCaCertificates(QSslCertificate::fromPath(m_certificate.filePath("cert.pem")));
        QSslConfiguration::setDefaultConfiguration(ssl);
        QVERIFY(m_server.start() && m_plainServer.start());
        m_base = "https://127.0.0.1:" + QString::number(m_server.port());
        buildDataFolders(m_home.path());
        signWith(kPublisherSeed, "", &m_publicKey);
        setInfoIni(false);
        QVERIFY(m_server.addFile("images/dsp.ldr", kImage) && m_server.addFile("images/setup-1.1.0.exe", kImage));
        QVERIFY(m_plainServer.setUpdateTargets("<UpdateTargets/>"));
        // Waits return at once; the pause after a firmware download is when another program replaces the image it
        // checked. Only the bytes checked may reach the unit.
        Settle::setSleepFunction([](int milliseconds) {
            if (milliseconds == 2000 && QFile::exists(g_downloadsFolder + "/FirmwareImage/DspImage.ldr"))
                QFile(g_downloadsFolder + "/FirmwareImage/DspImage.ldr").open(QIODevice::WriteOnly);
        });
        m_pService = CFirmwareUpdate::instance();
        m_pWorker = DeviceManagerThread::instance();
        startWorkers({m_pService, m_pWorker});
        QVERIFY(m_bus.plug("U", UnitModel::Ariette));
        QVERIFY(QTest::qWaitFor([] { return g_bDeviceConnected.load(); }, kWaitMs));
    }

    void cleanupTestCase()
    {
        stopWorkers(m_pWorker, m_pService);
        QFile::remove(QCoreApplication::applicationDirPath() + "/info.ini");
    }

    // The update-target file is read only when the publisher signed exactly these bytes.
    void authenticity_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("expected");
        const QString bad = kNoVersions + ";updateCheckFailed(The update info from the server ";
        const QString offered = kOffered + ";newVersions(DSP v2.4,%1/images/dsp.ldr,,,,,false)";
        QTest::newRow("signed") << "signed" << offered;
        QTest::newRow("signed, a line end after it") << "newline" << offered;
        QTest::newRow("signed, as base64 text with a line end") << "base64" << offered;
        QTest::newRow("unsigned") << "unsigned" << bad + "is not signed.)";
        QTest::newRow("wrong key") << "wrong key" << bad + "failed its signature check.)";
        QTest::newRow("tampered XML") << "tampered" << bad + "failed its signature check.)";
        QTest::newRow("signed without digests") << "no digests" << bad + "lacks the size or SHA-256 of an image.)";
    }

    void authenticity()
    {
        QFETCH(QString, variant);
        QFETCH(QString, expected);
        const QByteArray xml = targets("DSP v2.4", m_base + "/images/dsp.ldr", kImage, variant != "no digests");
        QVERIFY(m_server.setUpdateTargets(variant == "tampered" ? QByteArray(xml).replace("v2.4", "v9.9") : xml));
        QFile::remove(m_server.root() + "/" + kSignature);
        const QByteArray signature = signWith(variant == "wrong key" ? kStrangerSeed : kPublisherSeed, xml);
        if (variant != "unsigned")
            QVERIFY(m_server.addFile(kSignature, variant == "newline"  ? signature + "\n"
                                                 : variant == "base64" ? signature.toBase64() + "\r\n"
                                                                       : signature));
        QCOMPARE(request(CFirmwareUpdate::CheckFirmwareUpdateEvent, m_base, 2), expected.arg(m_base).split(';'));
    }

    // After a signed offer, the image is fetched, checked and flashed or handed on; every misbehaviour of the
    // server ends before the unit, with nothing left in the downloads folder.
    void downloads_data()
    {
        QTest::addColumn<QString>("path"); // of the image URL, mode prefix included; ".exe" in it: an installer
        QTest::addColumn<QByteArray>("published");
        QTest::addColumn<bool>("bDiskFull");
        QTest::addColumn<QString>("result"); // every signal, ";" between them
        QTest::addColumn<QString>("saved");  // what the downloads folder holds afterwards
        const auto row = [](const char* name, const QString& path, const QString& result, const QString& saved = "",
                            const QByteArray& published = kImage, bool bDiskFull = false) {
            QTest::newRow(name) << path << published << bDiskFull << result << saved;
        };
        const QString offer = kOffered + ";newVersions(DSP v2.4,%1/%2,,,,,false);";
        const QString failed = offer + kNoVersions + ";updateCheckFailed(";
        const QString mismatch =
            failed + "The download does not match the update info from the server. It was deleted.)";
        QByteArray altered = kImage;
        altered[100] = '7';
        row("wrong hash", "images/dsp.ldr", mismatch, "", altered);
        row("short body", "_short/images/dsp.ldr", mismatch);
        row("closed halfway, no length", "_nolength/images/dsp.ldr", mismatch);
        row("oversized", "_flood/images/dsp.ldr", mismatch);
        row("oversized, announced", "_huge/images/dsp.ldr", mismatch);
        row("redirect to plain http on another host", "_offsite/images/dsp.ldr",
            failed + "The update server must be reached over https.)");
        row("disk full", "images/dsp.ldr",
            failed + "The download could not be saved. Check the free space in the downloads folder.)", "", kImage,
            true);
        const QString tricked = "updateCheckFailed(Application is up to date.);operationFinished(0,false);"
                                "updateCheckFailed(This download was not offered by the update server.)";
        row("?.exe trick", "images/FirmwareImage.ldr?.exe", tricked);
        row(".desktop trick", "images/run.desktop?.exe", tricked);
        row("installer, saved under the program's name", "images/setup-1.1.0.exe",
            kOffered + ";newVersions(,,,,1.1.0,%1/%2,true);" + kOffered +
                ";appDownLoadFinished(a copy of the bytes checked, in a private folder)",
            "AppImage/TessitraStageLibrarianSetup.exe");
        row("redirect on the same host, flashed", "_redirect/images/dsp.ldr",
            offer + "updateText(Download finished.);updateText(Updating firmware...)", "FirmwareImage/DspImage.ldr");
    }

    void downloads()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, published);
        QFETCH(bool, bDiskFull);
        QFETCH(QString, result);
        QFETCH(QString, saved);
        const bool bFirmware = !path.contains(".exe");
        const QString url = m_base + "/" + path;
        const QByteArray xml = targets(bFirmware ? "DSP v2.4" : "1.1.0", url, published);
        QVERIFY(m_server.setUpdateTargets(xml) && m_server.addFile(kSignature, signWith(kPublisherSeed, xml)));
        QDir(g_downloadsFolder).removeRecursively();

        QStringList entries = request(
            bFirmware ? CFirmwareUpdate::CheckFirmwareUpdateEvent : CFirmwareUpdate::CheckAppUpdateEvent, m_base, 2);
        m_pService->setFirmwareImageUrl(url);
        m_pService->setAppImageUrl(url);
        // A download folder on a full disk: every file write of this process stops at 4 KiB.
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY}, full{4096, RLIM_INFINITY};
        std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(setrlimit(RLIMIT_FSIZE, bDiskFull ? &full : &unlimited) == 0);
        const QStringList expected =
            result.replace("%1", m_base).replace("%2", path).replace("%3", g_downloadsFolder).split(';');
        entries += request(bFirmware ? CFirmwareUpdate::DownloadFirmwareEvent : CFirmwareUpdate::DownloadAppEvent,
                           QString(), expected.size() - 2);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &unlimited) == 0);
        for (QString& entry : entries) {
            const QString copy = entry.startsWith("appDownLoadFinished(") ? entry.mid(20).chopped(1) : QString();
            struct stat folder;
            if (!copy.isEmpty() && readFile(copy) == kImage &&
                stat(QFile::encodeName(QFileInfo(copy).path()), &folder) == 0 && (folder.st_mode & 0777) == 0700 &&
                QDir(QFileInfo(copy).path()).removeRecursively())
                entry = "appDownLoadFinished(a copy of the bytes checked, in a private folder)";
        }
        QCOMPARE(entries, expected);

        // A hand-off to the device worker is queued there by now; the flashed row comes last.
        QMetaObject::invokeMethod(
            m_pWorker, [] {}, Qt::BlockingQueuedConnection);
        const bool bFlashed = saved.endsWith(".ldr");
        QTRY_COMPARE_WITH_TIMEOUT(m_bus.unit("U").dspImage().received, bFlashed, kWaitMs);
        QCOMPARE(m_bus.unit("U").dspImage().data.left(5),
                 bFlashed ? QByteArray("\x0B\x30\x55\x7A\x9F", 5) : QByteArray());
        QStringList files;
        for (QDirIterator it(g_downloadsFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            files << it.next().mid(g_downloadsFolder.size() + 1);
        QCOMPARE(files, saved.isEmpty() ? QStringList() : QStringList{saved});
        QCOMPARE(readFile(g_downloadsFolder + "/" + saved), saved.isEmpty() || bFlashed ? QByteArray() : kImage);
    }

    // Plain http reaches another computer only when info.ini allows it, and never with a password. The stand-in
    // server plays the remote host as the proxy every request goes through.
    void transport_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("bAllowPlainHttp");
        QTest::addColumn<QStringList>("requests");
        const QStringList once{"GET http://updates.example.com/updater/common/config/UpdateTargets.xml"};
        QTest::newRow("plain http to a remote host") << "http://updates.example.com" << false << QStringList();
        QTest::newRow("credentials over plain http to a remote host") << "http://updates.example.com" << true << once;
        QTest::newRow("credentials in the address, plain http to a remote host")
            << "http://singer:s3cret@updates.example.com" << true << once;
    }

    void transport()
    {
        QFETCH(QString, server);
        QFETCH(bool, bAllowPlainHttp);
        QFETCH(QStringList, requests);
        setInfoIni(bAllowPlainHttp);
        m_iCredentialCalls = 0;
        g_authenticationHandler = this;
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", m_plainServer.port()));
        m_plainServer.requests(); // forget those before
        const QStringList entries = request(CFirmwareUpdate::CheckFirmwareUpdateEvent, server, 2);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        g_authenticationHandler = nullptr;
        setInfoIni(false);
        QCOMPARE(entries,
                 QStringList({kNoVersions, "updateCheckFailed(The update server must be reached over https.)"}));
        QCOMPARE(m_plainServer.requests(), requests);
        QCOMPARE(m_iCredentialCalls, 0);
    }

    // A quiet check made on connection while an installer download waits for its turn, and another after that
    // download failed: each answers by its own flags, so the window gets the answer it reads the presets after.
    void checksBesideAnInstallerDownload()
    {
        const QString url = m_base + "/_fail/images/setup-1.1.0.exe";
        const QByteArray xml = targets("1.1.0", url, kImage);
        QVERIFY(m_server.setUpdateTargets(xml) && m_server.addFile(kSignature, signWith(kPublisherSeed, xml)));
        QCOMPARE(request(CFirmwareUpdate::CheckAppUpdateEvent, m_base, 2).value(0), kOffered);
        m_pService->setAppImageUrl(url);
        qputenv(CFirmwareUpdate::ServerEnvironmentVariable, QString(m_base + "/_fail").toUtf8());
        QCoreApplication::postEvent(m_pService, new QEvent(CFirmwareUpdate::CheckFirmwareUpdateSilentEvent));
        QCOMPARE(request(CFirmwareUpdate::DownloadAppEvent, QString(), 2),
                 QStringList({kNoVersions, "updateCheckFailed(Connection to update server cannot be made.\nError "
                                           "transferring " +
                                               url +
                                               " - server replied: Internal Server Error.\n"
                                               "Check the internet connection, or try again later.)"}));
        QCOMPARE(request(CFirmwareUpdate::CheckFirmwareUpdateSilentEvent, QString(), 1), QStringList{kNoVersions});
    }

private:
    void setInfoIni(bool bAllowPlainHttp)
    {
        QFile ini(QCoreApplication::applicationDirPath() + "/info.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[update]\npublickey=" + m_publicKey.toBase64() +
                  "\nallowplainhttp=" + (bAllowPlainHttp ? "true" : "false"));
    }

    // Posts a request (after pointing the service at server, when given) and returns the first `count` signals.
    QStringList request(QEvent::Type type, const QString& server, int count)
    {
        using U = CFirmwareUpdate;
        SignalRelay log;
        log.watch(m_pService, &U::operationFinished, "operationFinished");
        log.watch(m_pService, &U::updateCheckFailed, "updateCheckFailed");
        log.watch(m_pService, &U::updateText, "updateText");
        log.watch(m_pService, &U::appDownLoadFinished, "appDownLoadFinished");
        log.watch(m_pService, &U::newVersions, "newVersions");
        if (!server.isEmpty())
            qputenv(CFirmwareUpdate::ServerEnvironmentVariable, server.toUtf8()); // read at each check
        QCoreApplication::postEvent(m_pService, new QEvent(type));
        (void)QTest::qWaitFor([&] { return log.entries().size() >= count; }, kWaitMs);
        QMetaObject::invokeMethod(
            m_pService, [] {}, Qt::BlockingQueuedConnection);
        QCoreApplication::processEvents();
        return log.entries();
    }

    int m_iCredentialCalls = 0;
    QTemporaryDir m_home;
    QTemporaryDir m_certificate;
    QByteArray m_publicKey;
    QString m_base; // https://127.0.0.1:port of the stand-in server
    VirtualBusFixture m_bus;
    SleepRecorder m_sleeps;
    UpdateServer m_server{{"--tls", m_certificate.filePath("cert.pem"), m_certificate.filePath("key.pem")}};
    UpdateServer m_plainServer{{"--auth", "singer:s3cret"}};
    CFirmwareUpdate* m_pService = nullptr;
    DeviceManagerThread* m_pWorker = nullptr;
};

QTEST_GUILESS_MAIN(TestUpdateTrust)
#include "tst_updatetrust.moc"
