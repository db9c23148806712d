# Writes a wave, a tune or a soundfont changed in one way that its format allows or that only a careful
# reader notices, yet that the synthesiser would play as silence.
# Usage: craft_sound.py CASE FROM INTO
import struct
import sys


def be32(n):
    return struct.pack(">I", n)


# Tunes: a standard MIDI file's header, then its chunks.
def tune_chunks(data):
    header_length = struct.unpack(">I", data[4:8])[0]
    at, chunks = 8 + header_length, []
    while at + 8 <= len(data):
        length = struct.unpack(">I", data[at + 4 : at + 8])[0]
        chunks.append(data[at : at + 8 + length])
        at += 8 + length
    return data[: 8 + header_length], chunks


def with_first_track_led_by(events):
    def craft(data):
        header, chunks = tune_chunks(data)
        track = chunks[0]
        body = events + track[8:]
        return header + b"MTrk" + be32(len(body)) + body + b"".join(chunks[1:])

    return craft


def tune_with_tracks(count):
    def craft(data):
        header, chunks = tune_chunks(data)
        ending = b"MTrk" + be32(4) + b"\x00\xff\x2f\x00"
        chunks += [ending] * (count - len(chunks))
        return header[:10] + struct.pack(">H", count) + header[12:] + b"".join(chunks)

    return craft


def tune_header_longer(data):
    header, chunks = tune_chunks(data)
    return b"MThd" + be32(8) + header[8:14] + b"\x00\x00" + b"".join(chunks)


def tune_chunk_before_tracks(data):
    header, chunks = tune_chunks(data)
    return header + b"XFIR" + be32(2) + b"ab" + b"".join(chunks)


def tune_format(data):
    return data[:8] + struct.pack(">H", 7) + data[10:]


# Waves: the RIFF header, then its chunks, each padded to an even length.
def wave_chunks(data):
    at, chunks = 12, []
    while at + 8 <= len(data):
        length = struct.unpack("<I", data[at + 4 : at + 8])[0]
        chunks.append(data[at : at + 8 + length + (length & 1)])
        at += 8 + length + (length & 1)
    return chunks


def wave_of(chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def wave_rate(rate):
    def craft(data):
        chunks = wave_chunks(data)
        for i, chunk in enumerate(chunks):
            if chunk[:4] == b"fmt ":
                frame = struct.unpack("<H", chunk[20:22])[0]
                chunks[i] = chunk[:12] + struct.pack("<II", rate, rate * frame) + chunk[20:]
        return wave_of(chunks)

    return craft


def wave_second_data(data):
    chunks = wave_chunks(data)
    return wave_of(chunks + [c for c in chunks if c[:4] == b"data"])


def wave_second_format(data):
    chunks = wave_chunks(data)
    stereo_bytes = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 2, 11025, 11025 * 2, 2, 8)
    at = next(i for i, c in enumerate(chunks) if c[:4] == b"data")
    return wave_of(chunks[:at] + [stereo_bytes] + chunks[at:])


# Soundfonts: the nine preset tables, each found by its name in the pdta list.
def font_table(data, name):
    at = data.index(b"pdta") + 4
    while True:
        length = struct.unpack("<I", data[at + 4 : at + 8])[0]
        if data[at : at + 4] == name.encode():
            return at + 8, length
        at += 8 + length


def font_records(data, name, size):
    at, length = font_table(data, name)
    return [at + i * size for i in range(length // size)]


def font_set_word(data, at, value):
    data[at : at + 2] = struct.pack("<H", value)


def font_closing_index(table, size, offset):
    def craft(data):
        data = bytearray(data)
        font_set_word(data, font_records(data, table, size)[-1] + offset, 0xFFF0)
        return bytes(data)

    return craft


def font_generator(table, kind):
    def craft(data):
        data = bytearray(data)
        for at in font_records(data, table, 4):
            if struct.unpack("<H", data[at : at + 2])[0] == kind:
                font_set_word(data, at + 2, 0xFFF0)
                break
        return bytes(data)

    return craft


def font_samples(change):
    def craft(data):
        data = bytearray(data)
        for at in font_records(data, "shdr", 46)[:-1]:
            change(data, at)
        return bytes(data)

    return craft


def empty_sample(data, at):
    start = data[at + 20 : at + 24]
    data[at + 24 : at + 36] = start * 3  # its end and its loop where it starts


def sample_in_rom(data, at):
    font_set_word(data, at + 44, struct.unpack("<H", data[at + 44 : at + 46])[0] | 0x8000)


def font_version_1(data):
    data = bytearray(data)
    font_set_word(data, data.index(b"ifil") + 8, 1)
    return bytes(data)


CASES = {
    "tune-128-tracks": tune_with_tracks(128),
    "tune-header-of-8-bytes": tune_header_longer,
    "tune-chunk-before-tracks": tune_chunk_before_tracks,
    "tune-format-7": tune_format,
    "tune-tempo-of-2-bytes": with_first_track_led_by(b"\x00\xff\x51\x02\x07\xa1"),
    "tune-tempo-0": with_first_track_led_by(b"\x00\xff\x51\x03\x00\x00\x00"),
    "tune-escape-f7": with_first_track_led_by(b"\x00\xf7\x01\x00"),
    "wave-rate-7": wave_rate(7),
    "wave-rate-192000": wave_rate(192000),
    "wave-second-data": wave_second_data,
    "wave-second-format": wave_second_format,
    "font-preset-zones-out-of-range": font_closing_index("phdr", 38, 24),
    "font-instrument-zones-out-of-range": font_closing_index("inst", 22, 20),
    "font-instrument-out-of-range": font_generator("pgen", 41),
    "font-sample-out-of-range": font_generator("igen", 53),
    "font-samples-empty": font_samples(empty_sample),
    "font-samples-in-rom": font_samples(sample_in_rom),
    "font-version-1": font_version_1,
}

if __name__ == "__main__":
    case, source, target = sys.argv[1:]
    with open(source, "rb") as f:
        crafted = CASES[case](f.read())
    with open(target, "wb") as f:
        f.write(crafted)
