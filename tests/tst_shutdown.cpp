// What must hold while threads meet or the program closes: log lines that say what was logged (and no
// password), firmware paths handed to the device worker by two threads at once, a window closed while a
// firmware download ends, and the back-up dialog asking before it replaces a file typed without extension.
// The thread cases overlap the two threads many times or hold one at the exact moment of the race.

#include "app.h"
#include "downloadmanager.h"
#include "globals.h"
#include "log.h"
#include "logging.h"
#include "mainwindow.h"
#include "settle.h"

#include "support/ModalAnswerer.h"
#include "support/TestFiles.h"
#include "support/UpdateServer.h"
#include "support/VirtualBusFixture.h"
#include "support/WorkerThreads.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <atomic>
#include <memory>

namespace {

// The update worker's "Download finished." pause (2000 ms) is the only wait of that length. Each one is
// counted; while g_bHold is set it lasts until the window has begun to close (the device worker is gone or the
// update worker is told to stop), so the download ends exactly inside the shutdown.
std::atomic<int> g_iPauses{0};
std::atomic<bool> g_bHold{false};
std::atomic<bool> g_bDeviceGone{false};
std::atomic<CFirmwareUpdate*> g_pUpdate{nullptr};

void pause(int milliseconds)
{
    if (milliseconds != 2000)
        return;
    ++g_iPauses;
    QElapsedTimer waited;
    waited.start();
    while (g_bHold.load() && !g_bDeviceGone.load() && !g_pUpdate.load()->isStopping() && waited.elapsed() < 10000)
        QThread::msleep(1);
}

} // namespace

class TestShutdown : public QObject
{
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        initTessitraResources();
        QApplication::setQuitOnLastWindowClosed(false);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); // Qt's own file dialog, answered here
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        qunsetenv(CFirmwareUpdate::ServerEnvironmentVariable);
        buildDataFolders(m_home.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.path() + "/config");
        Settle::setSleepFunction(&pause);
        QVERIFY(QDir().mkpath(g_downloadsFolder + "/FirmwareImage"));
    }
    void cleanupTestCase() { Settle::setSleepFunction(nullptr); }

    // Percent signs in a text, a percent-encoded URL with credentials and a line logged from a lambda.
    void logLines()
    {
        QVERIFY(openLogFile(m_home.path() + "/Log"));
        const QtMessageHandler previous = qInstallMessageHandler(&tessitraMessageHandler);
        const int iTextLine = __LINE__ + 1;
        TS_DEBUG("%s", "done 50%1 of /a%2Fb%3A.ldr %4");
        const int iLambdaLine = __LINE__ + 1;
        [] { TS_WARNING("from a lambda"); }();
        UpdateServer server; // answers 404 for the image, with the URL in Qt's error text
        QVERIFY(server.start());
        DownloadManager manager;
        QSignalSpy finished(&manager, &DownloadManager::finished);
        const QString port = QString::number(server.port());
        manager.download(QUrl("http://singer:s3cret@127.0.0.1:" + port + "/fw/a%2Fb.ldr"), m_home.path() + "/dl",
                         nullptr);
        QVERIFY(finished.wait(10000));
        qInstallMessageHandler(previous);
        closeLogFile();

        const QString log = QString::fromLocal8Bit(readFile(m_home.path() + "/Log/ui.log"));
        for (const QString& line : QStringList{
                 QString("Debug: done 50%1 of /a%2Fb%3A.ldr %4\t[tst_shutdown.cpp: ") + QString::number(iTextLine) +
                     ", logLines()]\n",
                 QString("Warning: from a lambda\t[tst_shutdown.cpp: %1, logLines()]\n").arg(iLambdaLine),
                 "Debug: Downloading http://127.0.0.1:" + port + "/fw/a%2Fb.ldr.\t[downloadmanager.cpp: ",
                 "Warning: Failed: Error transferring http://127.0.0.1:" + port + "/fw/a%2Fb.ldr - server replied: "})
            QVERIFY2(log.contains(line), qPrintable(line + "\nnot in\n" + log));
        QVERIFY2(!log.contains("s3cret") && !log.contains("singer"), qPrintable(log));
    }

    // A poster on the GUI thread (a file the user picked) and the update worker (an image just downloaded) hand
    // firmware files to the running device worker at the same time, over and over. Every hand-over must reach the
    // worker with its own path: the window's files are missing ("File not found."), the update worker's image has an
    // extension the worker leaves alone.
    void firmwareHandOvers()
    {
        VirtualBusFixture bus;
        QVERIFY(bus.plug("U"));
        DeviceManagerThread* pDevice = DeviceManagerThread::instance();
        CFirmwareUpdate* pUpdate = CFirmwareUpdate::instance();
        QStringList texts;
        int iIdle = 0;
        connect(pDevice, &DeviceManagerThread::updateText, this, [&](const QString& text) { texts << text; });
        connect(pDevice, &DeviceManagerThread::deviceIdle, this, [&] { ++iIdle; });
        const auto stop = qScopeGuard([&] { // also after a failed check: the next case builds its own workers
            stopWorkers(pDevice, pUpdate);
            g_bDeviceConnected.store(false);
        });
        startWorkers({pDevice, pUpdate});
        QTRY_VERIFY_WITH_TIMEOUT(g_bDeviceConnected.load(), 10000);

        const QString image = g_downloadsFolder + "/FirmwareImage/image.txt";
        QVERIFY(writeFile(image, "not an image"));
        // 300 downloads end one after the other while the GUI thread hands over files as fast as it can.
        g_iPauses = 0;
        for (int i = 0; i < 300; ++i)
            QMetaObject::invokeMethod(pUpdate, "onDownloadFinished", Q_ARG(QString, image), Q_ARG(bool, true),
                                      Q_ARG(QString, ""));
        int iHandedOver = 0;
        while (g_iPauses.load() < 300 && iHandedOver < 20000) {
            pDevice->setFirmwareFilePath(m_home.path() + QString("/missing-%1.bin").arg(iHandedOver++));
            QCoreApplication::postEvent(pDevice, new QEvent(DeviceManagerThread::UpdateFirmwareEvent), 1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(iIdle, iHandedOver + 300, 60000);
        QCOMPARE(texts.size(), iHandedOver);
        QCOMPARE(texts.count("File not found."), iHandedOver);
    }

    // The window closes while a firmware download ends (its pause held until the shutdown has begun). The update
    // worker must not reach the device worker any more: neither the object being deleted nor a second one made
    // on the update thread, which would never run and never go.
    void shutdownDuringDownload()
    {
        const QString image = g_downloadsFolder + "/FirmwareImage/fw.bin";
        QVERIFY(writeFile(image, QByteArray(64, '\x5A')));
        for (int run = 0; run < 5; ++run) {
            auto window = std::make_unique<MainWindow>();
            window->initialize();
            window->finishSplashTimer();
            g_bDeviceGone = false;
            connect(DeviceManagerThread::instance(), &QObject::destroyed, [] { g_bDeviceGone = true; });
            g_pUpdate = CFirmwareUpdate::instance();
            g_iPauses = 0;
            g_bHold = true;
            QMetaObject::invokeMethod(g_pUpdate, "onDownloadFinished", Q_ARG(QString, image), Q_ARG(bool, true),
                                      Q_ARG(QString, ""));
            QTRY_COMPARE(g_iPauses.load(), 1);
            window.reset();
            g_bHold = false;

            // Whatever instance() answers now was made just now, on this thread.
            DeviceManagerThread* pAfter = DeviceManagerThread::instance();
            const bool bFresh = pAfter->thread() == QThread::currentThread();
            if (!bFresh)
                pAfter->moveToThread(QThread::currentThread());
            delete pAfter;
            QVERIFY2(bFresh, qPrintable(QString("run %1: a device worker was made on the update thread").arg(run)));
        }
    }

    void backUpOverwrite_data()
    {
        QTest::addColumn<bool>("qtDialog");
        QTest::newRow("Qt's save dialog") << true;
        QTest::newRow("a dialog that leaves the name as typed") << false;
    }

    // "mine" typed where "mine.tarb" exists: the question comes before anything is written, and No keeps the file.
    void backUpOverwrite()
    {
        QFETCH(bool, qtDialog);
        const QString existing = g_arietteBackUpFolder + "/mine.tarb";
        QVERIFY(writeFile(existing, "a singer's back-up"));
        ModalAnswerer answerer;
        MainWindow window;
        window.initialize();
        if (qtDialog)
            answerer.push([](QWidget* pModal) { // Qt's own dialog: "mine" typed and accepted
                auto* pDialog = qobject_cast<QFileDialog*>(pModal);
                if (pDialog != nullptr)
                    pDialog->findChild<QLineEdit*>("fileNameEdit")->setText("mine"),
                        QMetaObject::invokeMethod(pDialog, "accept", Qt::QueuedConnection);
                return pDialog != nullptr;
            });
        else
            window.setFileDialogFunction([](auto, auto, auto, auto) { return g_arietteBackUpFolder + "/mine"; });
        answerer.push(QStringLiteral("No"));
        if (qtDialog)
            answerer.push(QStringLiteral("cancel")); // the dialog stays open after No
        window.backUp();

        QCOMPARE(answerer.seen.filter("already exists"),
                 QStringList{"Save File|mine.tarb already exists.\nDo you want to replace it?"});
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(answerer.finishedTexts, QStringList());
        QCOMPARE(answerer.leftovers, 0);
        QCOMPARE(readFile(existing), QByteArray("a singer's back-up"));
        QVERIFY(!QFile::exists(g_arietteBackUpFolder + "/mine"));
    }
};

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
