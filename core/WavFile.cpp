// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavFile.h"

#include <QtEndian>

namespace vexlo {

namespace {

void Append32(QByteArray& out, quint32 v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    out.append(bytes, 4);
}

void Append16(QByteArray& out, quint16 v)
{
    char bytes[2];
    qToLittleEndian(v, bytes);
    out.append(bytes, 2);
}

}  // namespace

QByteArray WavFile(const StereoSound& sound)
{
    constexpr quint16 Channels = 2, BitsPerSample = 16;
    constexpr quint16 BlockAlign = Channels * BitsPerSample / 8;
    const quint32 dataBytes = quint32(sound.samples.size() * sizeof(std::int16_t));
    QByteArray out;
    out.reserve(qsizetype(44 + dataBytes));
    out.append("RIFF", 4);
    Append32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    Append32(out, 16);
    Append16(out, 1);  // PCM
    Append16(out, Channels);
    Append32(out, quint32(sound.sampleRate));
    Append32(out, quint32(sound.sampleRate) * BlockAlign);
    Append16(out, BlockAlign);
    Append16(out, BitsPerSample);
    out.append("data", 4);
    Append32(out, dataBytes);
    const qsizetype header = out.size();
    out.resize(header + qsizetype(dataBytes));
    qToLittleEndian<qint16>(sound.samples.data(), qsizetype(sound.samples.size()), out.data() + header);
    return out;
}

}  // namespace vexlo
