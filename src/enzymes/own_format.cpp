/*
 * Reads and writes the binary enzyme list laid out in own_format.h, converting each fixed-size
 * record to and from a TEnzymeRest. DecodeRecord and EncodeRecord mirror each other: the same
 * field order, a little-endian 16-bit length, length-prefixed text fields padded to a fixed width,
 * and six single-byte cut fields. As a result, every numeric field and any text within its width
 * come back unchanged. The stream overload of LireListeTvr does all the checking, while the path
 * overloads only open the file or pass the stream writer to WriteFileAtomically.
 */
#include "enzymes/own_format.h"

#include <array>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "core/atomic_file.h"
#include "core/encoding.h"

namespace tavorix {
namespace {

constexpr std::array<char, 11> kSignature = {'\x0B', '\x01', 'T', 'a', 'v', 'o', 'r', 'i', 'x', ' ', 'E'};
// The signature plus the two-byte record count make 13 bytes before the first record.
constexpr std::size_t kHeaderSize = kSignature.size() + 2;

// A length-prefixed field: a corrupt length byte is clamped to the field's
// width so the string never reaches into the next field.
std::string ReadShortString(const unsigned char* field, std::size_t width) {
    const std::size_t length = std::min<std::size_t>(field[0], width);
    // A field takes 1 + width bytes, and only the first length bytes after the length byte are
    // text.
    return std::string(reinterpret_cast<const char*>(field + 1), length);
}

TEnzymeRest DecodeRecord(const unsigned char* bytes) {
    TEnzymeRest record;
    // Little-endian: the bytes 0x2C 0x01 give 0x012C = 300.
    record.Longueur = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    record.Nom = ReadShortString(bytes + 2, kNomMax);
    record.Site = ReadShortString(bytes + 2 + 1 + kNomMax, kSiteMax);
    // The cut bytes follow the two text fields, each one length byte plus its width. With the 15
    // and 50 bytes of the documented layout they start at byte 2 + 16 + 51 = 69 and fill the
    // record up to 75.
    const unsigned char* cuts = bytes + 2 + 1 + kNomMax + 1 + kSiteMax;
    // The four cut fields are signed, so a stored byte 0xFE reads as -2.
    record.CoupAmont = static_cast<std::int8_t>(cuts[0]);
    record.DecalAmont = static_cast<std::int8_t>(cuts[1]);
    record.CoupAval = static_cast<std::int8_t>(cuts[2]);
    record.DecalAval = static_cast<std::int8_t>(cuts[3]);
    record.NumSite = cuts[4];
    record.Cochee = cuts[5];
    return record;
}

void WriteShortString(std::string& out, const std::string& text, std::size_t width) {
    const std::size_t length = std::min(text.size(), width);
    out += static_cast<char>(length);
    out.append(text, 0, length);
    // Zero padding keeps every field at 1 + width bytes whatever the text length, so the following
    // fields stay at fixed offsets.
    out.append(width - length, '\0');
}

std::string EncodeRecord(const TEnzymeRest& record) {
    std::string bytes;
    bytes.reserve(kTailleEnregistrement);
    bytes += static_cast<char>(record.Longueur & 0xFF);
    bytes += static_cast<char>(record.Longueur >> 8);
    WriteShortString(bytes, record.Nom, kNomMax);
    WriteShortString(bytes, record.Site, kSiteMax);
    for (std::int8_t value : {record.CoupAmont, record.DecalAmont, record.CoupAval, record.DecalAval})
        bytes += static_cast<char>(value);
    bytes += static_cast<char>(record.NumSite);
    bytes += static_cast<char>(record.Cochee);
    return bytes;
}

} // namespace

EnzymeFileResult LireListeTvr(std::istream& in, TListeEnz& list) {
    // The file is read record by record and never past the announced count:
    // the count is only a promise, so nothing is reserved from it, and a huge
    // or foreign file costs no more memory than the records it really holds.
    std::array<char, kHeaderSize> header{};
    in.read(header.data(), header.size());
    if (in.bad())
        return EnzymeFileResult::Failure(EnzymeFileReason::ReadError, Fr("Erreur de lecture du fichier d'enzymes"));
    if (static_cast<std::size_t>(in.gcount()) < kHeaderSize)
        return EnzymeFileResult::Failure(EnzymeFileReason::Malformed, Fr("Fichier d'enzymes trop court"));
    const auto* countBytes = reinterpret_cast<const unsigned char*>(header.data() + kSignature.size());
    const std::size_t count = countBytes[0] | (countBytes[1] << 8);

    TListeEnz records;
    std::array<char, kTailleEnregistrement> bytes{};
    EnzymeFileResult result;
    while (records.size() < count) {
        in.read(bytes.data(), bytes.size());
        const auto got = static_cast<std::size_t>(in.gcount());
        // A stream error returns at once, before list is assigned, so no record read so far is
        // kept.
        if (in.bad())
            return EnzymeFileResult::Failure(EnzymeFileReason::ReadError, Fr("Erreur de lecture du fichier d'enzymes"));
        // The stream ended exactly on a record boundary; the count check below reports any missing
        // records.
        if (got == 0) break;
        // A partial record is dropped, and the reported number is its 1-based index: 3 when two
        // whole records were read.
        if (got < kTailleEnregistrement) {
            result = EnzymeFileResult::Failure(EnzymeFileReason::Malformed, Fr("Enregistrement d'enzyme incomplet"),
                                               static_cast<int>(records.size() + 1));
            break;
        }
        records.push_back(DecodeRecord(reinterpret_cast<const unsigned char*>(bytes.data())));
    }
    if (result.Ok() && records.size() < count)
        result = EnzymeFileResult::Failure(EnzymeFileReason::Malformed,
                                           Fr("Fichier d'enzymes tronqué : moins d'enzymes qu'annoncé"),
                                           static_cast<int>(records.size() + 1));
    // Records replace the list whenever at least one was read, even when result holds a failure.
    if (!records.empty()) list = std::move(records);
    return result;
}

EnzymeFileResult LireListeTvr(const std::filesystem::path& path, TListeEnz& list) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return EnzymeFileResult::Failure(EnzymeFileReason::CannotOpen, Fr("Impossible d'ouvrir le fichier d'enzymes"));
    return LireListeTvr(in, list);
}

EnzymeFileResult EcrireListeTvr(std::ostream& out, const TListeEnz& list) {
    // The list is refused before anything is written, so the stream receives no partial header.
    if (list.size() > std::numeric_limits<std::uint16_t>::max())
        return EnzymeFileResult::Failure(EnzymeFileReason::WriteFailed,
                                         Fr("Trop d'enzymes pour un fichier Tavorix (65535 au plus)"));
    out.write(kSignature.data(), kSignature.size());
    out.put(static_cast<char>(list.size() & 0xFF));
    out.put(static_cast<char>(list.size() >> 8));
    for (const TEnzymeRest& record : list)
        out << EncodeRecord(record);
    if (!out)
        return EnzymeFileResult::Failure(EnzymeFileReason::WriteFailed, Fr("Erreur d'écriture du fichier d'enzymes"));
    return {};
}

EnzymeFileResult EcrireListeTvr(const std::filesystem::path& path, const TListeEnz& list) {
    EnzymeFileResult result;
    const WriteResult written = WriteFileAtomically(path, [&](std::ostream& out) {
        // The returned bool reports whether the content was written, while result keeps the
        // failure text.
        result = EcrireListeTvr(out, list);
        return result.Ok();
    });
    // A serialisation failure takes precedence; the writer's own text is reported only when the
    // content itself was written without error.
    if (result.Ok() && !written.Ok()) return EnzymeFileResult::Failure(EnzymeFileReason::WriteFailed, written.text);
    return result;
}

} // namespace tavorix
