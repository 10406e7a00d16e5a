// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// The six-channel identification clip in assets/: its container and audio
// format, and that each speaker's channel sounds in its own slot and nowhere
// else.  ffprobe and ffmpeg do the reading; without them the checks skip.

#include "qt_test_main.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

namespace {

// Checks the clip in two ways: ffprobe's JSON gives the container and stream facts, and ffmpeg's
// raw decode gives samples to measure. main looks for both tools before any test runs.
// initTestCase then decodes the clip once and fills a table of levels by channel and slot, which
// the per-channel test reads along with the samples themselves. The time slots are not marked in
// the file: they are the decoded length cut into six equal parts.
const QString kClipPath = QStringLiteral(SONAVISTA_CLIP_PATH);

// Also the number of time slots, since each channel has one slot to itself. A 16-bit frame is
// therefore 2 * 6 = 12 bytes.
constexpr int kChannelCount = 6;
// Checked against the file's header and also used to turn frame counts into seconds, so a clip at
// another rate would upset the frequency check too.
constexpr int kSampleRate = 44100;
constexpr double kDesignedSeconds = 5.8;
// Accepts 5.7 to 5.9 seconds.
constexpr double kSecondsTolerance = 0.1;

// A channel is audible in its own slot when its RMS there is above this...
constexpr double kAudibleFloorDbfs = -40.0;
// ...and silent elsewhere when its RMS stays below this.  One steady least
// significant bit is about -90 dBFS, so only stray ringing or noise of a
// few samples could hide under it.
constexpr double kSilenceCeilingDbfs = -100.0;

// Selects which zero-crossing range a slot has to meet.
enum class Sound { Voice, Tone };

// A row's position in kSlots is its time slot, while channel is its place inside an interleaved
// frame. The two agree in all six rows but are kept apart, because the levels are indexed by both.
struct Slot {
    const char* speaker;
    int channel;  // in the file's 5.1 order: FL FR FC LFE BL BR
    Sound sound;
};

// The slots in the order they play.
constexpr std::array<Slot, kChannelCount> kSlots{{
    {"front left", 0, Sound::Voice},
    {"front right", 1, Sound::Voice},
    {"front centre", 2, Sound::Voice},
    {"low-frequency effects", 3, Sound::Tone},
    {"back left", 4, Sound::Voice},
    {"back right", 5, Sound::Voice},
}};

// finished is true only after a normal exit with code 0; otherwise error says why. out may hold
// partial output when the program exited with a failure, so check finished first.
struct ToolOutput {
    bool finished = false;
    QByteArray out;
    QString error;
};

// Blocks until the program ends, for at most a minute. A program that cannot start and one that
// runs too long both return through the first branch, with QProcess's own error text.
ToolOutput RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ToolOutput result;
    // QProcess goes on collecting output while it waits, so a decode larger than the pipe's buffer
    // does not stall the child.
    if (!process.waitForFinished(60'000)) {
        result.error = program + QStringLiteral(" did not finish: ") + process.errorString();
        return result;
    }
    result.out = process.readAllStandardOutput();
    // After a crash the exit code means nothing, so the exit status is tested first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        result.error = program + QStringLiteral(" failed: ") +
                       QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }
    result.finished = true;
    return result;
}

double Dbfs(double rms)
{
    // 32768 is full scale for 16-bit samples: an RMS of about 328 gives -40 dBFS and an RMS of 1
    // about -90. Digital silence has no logarithm, so it becomes minus infinity, which still
    // compares below the silence ceiling.
    return rms > 0.0 ? 20.0 * std::log10(rms / 32768.0) : -std::numeric_limits<double>::infinity();
}

// The clip decoded to interleaved 16-bit samples.
class Pcm {
public:
    explicit Pcm(QByteArray raw) : raw_(std::move(raw)) {}

    qsizetype frames() const { return raw_.size() / (2 * kChannelCount); }
    // Multiplying before dividing makes each slot end where the next begins, and the last one end
    // at frames(). With 255,781 frames, slot 0 covers 0 to 42,629 and slot 5 starts at 213,150, so
    // no frame is lost to rounding.
    qsizetype slotBegin(int slot) const { return frames() * slot / kChannelCount; }
    qsizetype slotEnd(int slot) const { return frames() * (slot + 1) / kChannelCount; }

    int sample(qsizetype frame, int channel) const
    {
        // Frame 1, channel 3 lies at (1 * 6 + 3) * 2 = byte 18. Nothing checks the range here:
        // callers must keep frame below frames() and channel within 0 to 5.
        const qsizetype offset = (frame * kChannelCount + channel) * 2;
        return qFromLittleEndian<qint16>(raw_.constData() + offset);
    }

    double rmsDbfs(int channel, int slot) const
    {
        // A double, because one squared sample can reach 2^30 and a few of them would overflow an
        // int.
        double sum = 0.0;
        for (qsizetype f = slotBegin(slot); f < slotEnd(slot); ++f) {
            const double s = sample(f, channel);
            sum += s * s;
        }
        // An empty slot would divide by zero. initTestCase rules that out by requiring a full
        // second, which leaves at least 7,350 frames in each slot.
        return Dbfs(std::sqrt(sum / static_cast<double>(slotEnd(slot) - slotBegin(slot))));
    }

    // How often the sound in a slot changes sign, as a frequency: about the
    // pitch for a pure tone, far higher for speech with its formants and hiss.
    double zeroCrossingHz(int channel, int slot) const
    {
        int previousSign = 0;
        qsizetype crossings = 0;
        // -1 means that no non-zero sample has been found yet.
        qsizetype first = -1;
        qsizetype last = -1;
        for (qsizetype f = slotBegin(slot); f < slotEnd(slot); ++f) {
            const int s = sample(f, channel);
            // Zeros carry no sign, so they are passed over: +, 0, - counts as one crossing and +,
            // 0, + as none.
            if (s == 0)
                continue;
            if (first < 0)
                first = f;
            last = f;
            const int sign = s > 0 ? 1 : -1;
            if (previousSign != 0 && sign != previousSign)
                ++crossings;
            previousSign = sign;
        }
        // A silent slot, or one with a single non-zero sample, has no time span to divide by.
        if (last <= first)
            return 0.0;
        // The span runs from the first non-zero sample to the last, so silence around the sound
        // does not lower the frequency.
        const double seconds = static_cast<double>(last - first) / kSampleRate;
        // A tone crosses zero twice in each cycle: 60 crossings in half a second make 60 / 2 / 0.5
        // = 60 Hz.
        return static_cast<double>(crossings) / 2.0 / seconds;
    }

private:
    QByteArray raw_;
};

}  // namespace

class ClipTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void clipIsSixChannelPcmInAsf();
    void eachChannelSoundsOnlyInItsOwnSlot_data();
    void eachChannelSoundsOnlyInItsOwnSlot();

private:
    QString ffprobe_;
    QString ffmpeg_;
    // Empty until the decode succeeds, as Pcm cannot exist without samples.
    std::optional<Pcm> pcm_;
    std::array<std::array<double, kChannelCount>, kChannelCount> rmsDbfs_{};  // [channel][slot]
};

// Qt Test calls this once before the other slots and skips them if it fails, so they can rely on
// the decoded samples and the table of levels.
void ClipTest::initTestCase()
{
    QVERIFY2(QFile::exists(kClipPath), qPrintable(kClipPath + QStringLiteral(" is missing")));
    ffprobe_ = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    ffmpeg_ = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));

    // Takes the first audio stream as headerless 16-bit samples on standard output. Such a stream
    // does not state its channel count: Pcm assumes six, and clipIsSixChannelPcmInAsf checks that
    // the file says so. -nostdin keeps ffmpeg from reading the terminal.
    const ToolOutput decoded = RunTool(ffmpeg_, {QStringLiteral("-v"), QStringLiteral("error"),
                                                 QStringLiteral("-nostdin"), QStringLiteral("-i"), kClipPath,
                                                 QStringLiteral("-map"), QStringLiteral("0:a:0"),
                                                 QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
                                                 QStringLiteral("-f"), QStringLiteral("s16le"),
                                                 QStringLiteral("pipe:1")});
    QVERIFY2(decoded.finished, qPrintable(decoded.error));
    QVERIFY2(decoded.out.size() % (2 * kChannelCount) == 0, "decoded audio ends in a partial frame");
    pcm_.emplace(decoded.out);
    QVERIFY2(pcm_->frames() >= kSampleRate, "decoded audio is shorter than a second");

    QString header = QStringLiteral("%1").arg(QStringLiteral("RMS dBFS, channel by slot"), -24);
    for (int slot = 0; slot < kChannelCount; ++slot)
        header += QStringLiteral("%1").arg(slot + 1, 8);
    qInfo().noquote() << header;
    // This loop does more than print: it also fills rmsDbfs_. As kSlots names each channel once,
    // every row of the table gets written.
    for (const Slot& row : kSlots) {
        QString line = QStringLiteral("%1").arg(QString::fromLatin1(row.speaker), -24);
        for (int slot = 0; slot < kChannelCount; ++slot) {
            const double dbfs = pcm_->rmsDbfs(row.channel, slot);
            rmsDbfs_[static_cast<std::size_t>(row.channel)][static_cast<std::size_t>(slot)] = dbfs;
            line += std::isinf(dbfs) ? QStringLiteral("%1").arg(QStringLiteral("-inf"), 8)
                                     : QStringLiteral("%1").arg(dbfs, 8, 'f', 1);
        }
        qInfo().noquote() << line;
    }
}

void ClipTest::clipIsSixChannelPcmInAsf()
{
    const ToolOutput probed =
        RunTool(ffprobe_, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_format"),
                           QStringLiteral("-show_streams"), QStringLiteral("-of"), QStringLiteral("json"), kClipPath});
    QVERIFY2(probed.finished, qPrintable(probed.error));
    // Malformed JSON or a missing key yields empty values rather than an error, so the comparisons
    // below are what report it.
    const QJsonObject root = QJsonDocument::fromJson(probed.out).object();
    const QJsonObject format = root.value(QStringLiteral("format")).toObject();
    const QJsonArray streams = root.value(QStringLiteral("streams")).toArray();

    QCOMPARE(format.value(QStringLiteral("format_name")).toString(), QStringLiteral("asf"));
    // Must come before first(), which needs a non-empty array.
    QCOMPARE(streams.size(), 1);
    const QJsonObject audio = streams.first().toObject();
    QCOMPARE(audio.value(QStringLiteral("codec_type")).toString(), QStringLiteral("audio"));
    QCOMPARE(audio.value(QStringLiteral("codec_name")).toString(), QStringLiteral("pcm_s16le"));
    QCOMPARE(audio.value(QStringLiteral("bits_per_sample")).toInt(), 16);
    QCOMPARE(audio.value(QStringLiteral("channels")).toInt(), kChannelCount);
    // "5.1" has back speakers; "5.1(side)" would put the last two at the sides.
    QCOMPARE(audio.value(QStringLiteral("channel_layout")).toString(), QStringLiteral("5.1"));
    // ffprobe writes the sample rate and the duration as JSON strings but the channel count as a
    // number, hence the different conversions.
    QCOMPARE(audio.value(QStringLiteral("sample_rate")).toString(), QString::number(kSampleRate));

    bool isNumber = false;
    const double seconds = format.value(QStringLiteral("duration")).toString().toDouble(&isNumber);
    // A missing or non-numeric duration is caught here, before its value is compared.
    QVERIFY(isNumber);
    QVERIFY2(std::abs(seconds - kDesignedSeconds) <= kSecondsTolerance,
             qPrintable(QStringLiteral("the clip lasts %1 s").arg(seconds)));
}

void ClipTest::eachChannelSoundsOnlyInItsOwnSlot_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("isTone");
    for (int slot = 0; slot < kChannelCount; ++slot) {
        const Slot& row = kSlots[static_cast<std::size_t>(slot)];
        // The row name counts slots from 1, as the printed table does, while the data stays
        // zero-based: "4 low-frequency effects" carries slot 3.
        QTest::addRow("%d %s", slot + 1, row.speaker) << slot << row.channel << (row.sound == Sound::Tone);
    }
}

void ClipTest::eachChannelSoundsOnlyInItsOwnSlot()
{
    QVERIFY(pcm_);
    QFETCH(int, slot);
    QFETCH(int, channel);
    QFETCH(bool, isTone);

    const auto& levels = rmsDbfs_[static_cast<std::size_t>(channel)];
    // One channel is followed through all six slots. A level between the two limits, such as -70
    // dBFS, fails in either role: too quiet for its own slot and too loud for another's.
    for (int other = 0; other < kChannelCount; ++other) {
        const double dbfs = levels[static_cast<std::size_t>(other)];
        if (other == slot) {
            QVERIFY2(dbfs > kAudibleFloorDbfs,
                     qPrintable(QStringLiteral("only %1 dBFS in its own slot").arg(dbfs, 0, 'f', 1)));
        } else {
            QVERIFY2(dbfs < kSilenceCeilingDbfs,
                     qPrintable(QStringLiteral("%1 dBFS in slot %2").arg(dbfs, 0, 'f', 1).arg(other + 1)));
        }
    }

    // The low-frequency channel hums; the others speak.
    const double crossingHz = pcm_->zeroCrossingHz(channel, slot);
    if (isTone) {
        // The two accepted ranges leave a gap from 120 to 400 Hz, so a tone and a voice that had
        // changed places would both fail.
        QVERIFY2(crossingHz > 30.0 && crossingHz < 120.0,
                 qPrintable(QStringLiteral("tone crosses zero like %1 Hz").arg(crossingHz, 0, 'f', 1)));
    } else {
        QVERIFY2(crossingHz > 400.0,
                 qPrintable(QStringLiteral("voice crosses zero like %1 Hz").arg(crossingHz, 0, 'f', 1)));
    }
}

// Without ffprobe and ffmpeg nothing here can look at the clip: the whole test says
// "skipped" to CTest rather than passing.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Runs before the test object exists, since a failed lookup inside a test would count as a
    // failure and not as a skip. The first missing tool ends the program.
    for (const char* tool : {"ffprobe", "ffmpeg"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::printf("SKIP: %s not found; install Debian's ffmpeg package to check the clip\n", tool);
            return sonavista::testing::kSkippedExitCode;
        }
    }
    ClipTest test;
    return sonavista::testing::RunTestObject(test, argc, argv);
}
#include "clip_test.moc"
