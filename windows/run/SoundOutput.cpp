// SPDX-License-Identifier: GPL-3.0-or-later
// The sound device through Qt Multimedia. A QAudioSink in a thread of its own
// pulls the frames from the generator as the device needs them, so that
// neither a long refresh of the picture nor a question of the run can leave
// the device without sound, and the run never waits for the device.

#include "SoundOutput.h"

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <limits>

namespace vexlo {

namespace {

// The device is kept this far ahead of what is heard: enough for a busy
// machine, short enough for a tone to follow the picture.
constexpr int BufferMs = 150;
// After a stop, the device plays on this long (the fade, the frames already
// given to it) before it is closed.
constexpr int CloseAfterMs = BufferMs + 100;

QAudioFormat StereoFormat()
{
    QAudioFormat format;
    format.setSampleRate(SoundSampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The generator as the device reads it: frames without end.
class ToneDevice : public QIODevice {
public:
    explicit ToneDevice(QObject* parent) : QIODevice(parent) { open(QIODevice::ReadOnly); }
    void setGenerator(std::shared_ptr<ToneGenerator> generator) { generator_ = std::move(generator); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        constexpr qint64 FrameBytes = 2 * sizeof(std::int16_t);
        const qint64 frames = maxSize / FrameBytes;
        if (generator_)
            generator_->render(reinterpret_cast<std::int16_t*>(data), std::size_t(frames));
        else
            std::fill(data, data + frames * FrameBytes, char(0));
        return frames * FrameBytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::shared_ptr<ToneGenerator> generator_;
};

// Lives in the sound thread: the sink, made on the first play.
class SinkWorker : public QObject {
    Q_OBJECT
public:
    SinkWorker(const QAudioDevice& device) : device_(device), tones_(new ToneDevice(this)), closing_(new QTimer(this))
    {
        closing_->setSingleShot(true);
        connect(closing_, &QTimer::timeout, this, [this] {
            if (sink_)
                sink_->stop();
        });
    }

    void play(std::shared_ptr<ToneGenerator> generator)
    {
        closing_->stop();
        tones_->setGenerator(std::move(generator));
        if (!sink_) {
            sink_ = new QAudioSink(device_, StereoFormat(), this);
            sink_->setBufferSize(StereoFormat().bytesForDuration(BufferMs * 1000));
            connect(sink_, &QAudioSink::stateChanged, this, [this] {
                const QAudio::Error e = sink_->error();
                if (e == QAudio::OpenError || e == QAudio::IOError || e == QAudio::FatalError)
                    emit failed();
            });
        }
        if (sink_->state() == QAudio::StoppedState)
            sink_->start(tones_);
    }

    void stop() { closing_->start(CloseAfterMs); }

signals:
    void failed();

private:
    QAudioDevice device_;
    ToneDevice* tones_;
    QTimer* closing_;
    QAudioSink* sink_ = nullptr;
};

class DeviceSoundOutput : public SoundOutput {
public:
    DeviceSoundOutput()
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(StereoFormat()))
            return;
        worker_ = new SinkWorker(device);
        worker_->moveToThread(&thread_);
        connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
        connect(worker_, &SinkWorker::failed, this, &SoundOutput::failed, Qt::QueuedConnection);
        thread_.setObjectName(QStringLiteral("sound"));
        thread_.start();
    }

    ~DeviceSoundOutput() override
    {
        thread_.quit();
        thread_.wait();
    }

    bool hasDevice() const override { return worker_ != nullptr; }

    void play(std::shared_ptr<ToneGenerator> generator) override
    {
        if (worker_)
            QMetaObject::invokeMethod(worker_, [w = worker_, g = std::move(generator)]() mutable { w->play(std::move(g)); });
    }

    void stop() override
    {
        if (worker_)
            QMetaObject::invokeMethod(worker_, &SinkWorker::stop);
    }

private:
    QThread thread_;
    SinkWorker* worker_ = nullptr;
};

}  // namespace

std::unique_ptr<SoundOutput> DefaultSoundOutput() { return std::make_unique<DeviceSoundOutput>(); }

}  // namespace vexlo

#include "SoundOutput.moc"
