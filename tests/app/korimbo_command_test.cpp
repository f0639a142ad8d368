// The window program's command line, run as a process without any display: --help and --version
// answer and exit 0, and a wrong command line gets the usage on standard error and status 2,
// all before a window is even tried.
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include "korimbo_config.h"

// Starts the built KORIMBO_EXE as a child process for each row. answersWithoutDisplay expects
// status 0 with the answer on standard output. usageErrors expects status 2 with the problem on
// standard error.
class KorimboCommandTest : public QObject
{
    Q_OBJECT

  private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void usageErrors_data();
    void usageErrors();
};

namespace {

// The outcome of one run of the executable: its status and everything it wrote to its two streams.
struct Run
{
    // -2 is kept when the process did not finish in time. -1 marks a process that ended
    // abnormally. Any other value is the exit code.
    int status = -2;
    QByteArray out;
    QByteArray err;
};

Run Korimbo(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing these variables leaves the child with no display and no chosen platform plugin. Any
    // path that tried to open a window therefore has nothing to reach.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KORIMBO_EXE), arguments);
    Run run;
    // The child gets at most 60 seconds. A child still running is killed and waited for, so it
    // does not outlive the test, and the run then reports status -2 with empty output.
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

void KorimboCommandTest::answersWithoutDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("begins");
    QTest::newRow("help") << QStringLiteral("--help") << QByteArray("Usage: korimbo [ADDRESS]\n");
    // KORIMBO_VERSION is a string literal joined into the expected text at compile time. Only the
    // start of standard output is compared.
    QTest::newRow("version") << QStringLiteral("--version") << QByteArray("korimbo (Korimbo) " KORIMBO_VERSION "\n");
}

void KorimboCommandTest::answersWithoutDisplay()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, begins);
    const Run run = Korimbo({option});
    QCOMPARE(run.status, 0);
    // The output itself is the failure message, so a mismatch shows what the program actually
    // wrote.
    QVERIFY2(run.out.startsWith(begins), run.out.constData());
    QVERIFY2(run.err.isEmpty(), run.err.constData());
}

void KorimboCommandTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("problem");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--verbose")}
                                    << QByteArray("korimbo: unrecognized option '--verbose'\n");
    QTest::newRow("Windows-only option") << QStringList{QStringLiteral("--register-links")}
                                         << QByteArray("korimbo: unrecognized option '--register-links'\n");
    QTest::newRow("two addresses") << QStringList{QStringLiteral("http://a/1"), QStringLiteral("http://a/2")}
                                   << QByteArray("korimbo: more than one argument\n");
    // With two words, the problem reported is the argument count, not the unknown -platform
    // option.
    QTest::newRow("Qt's own option") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
                                     << QByteArray("korimbo: more than one argument\n");
}

void KorimboCommandTest::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, problem);
    const Run run = Korimbo(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    // Standard error must hold exactly the problem line followed by the short usage line.
    QCOMPARE(run.err, problem + "Usage: korimbo [--help | --version | ADDRESS]\n");
}

// QTEST_GUILESS_MAIN suffices because this test only starts processes and never shows a window.
QTEST_GUILESS_MAIN(KorimboCommandTest)
#include "korimbo_command_test.moc"
