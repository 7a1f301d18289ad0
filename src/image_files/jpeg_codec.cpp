#include "image_files/jpeg_codec.h"

#include "image_files/image_limits.h"
#include "platform/picture_memory.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>
#include <vector>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace tw {
namespace {

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to
// RunGuarded with the message kept here. Warnings (corrupt or missing data) are treated alike.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Fail(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void EmitMessage(j_common_ptr info, int level) {
    if (level < 0) {
        Fail(info);
    }
}

// Progressive files can hold any number of scans, each a pass over the blocks of its
// components; a scan that changes nothing costs a few bytes. A file that sends the decoder over
// its blocks far more often than its size accounts for is an attack on the decoder's time, not
// a picture: every file may take kFreePasses passes over all its blocks, and kBlocksPerByte
// more blocks for each of its bytes.
constexpr std::int64_t kFreePasses = 20;
constexpr std::int64_t kBlocksPerByte = 16;

struct ScanBudget {
    jpeg_progress_mgr pub; // first: libjpeg hands back a pointer to it
    std::int64_t blocksLeft = 0;
    int countedScan = 0;
};

void CountScans(j_common_ptr info) {
    auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
    auto* budget = reinterpret_cast<ScanBudget*>(decoder->progress);
    if (decoder->input_scan_number == budget->countedScan) {
        return;
    }
    budget->countedScan = decoder->input_scan_number;
    for (int i = 0; i < decoder->comps_in_scan; ++i) {
        const jpeg_component_info* component = decoder->cur_comp_info[i];
        budget->blocksLeft -=
            std::int64_t{component->width_in_blocks} * component->height_in_blocks;
    }
    if (budget->blocksLeft < 0) {
        auto* manager = reinterpret_cast<ErrorManager*>(info->err);
        std::snprintf(manager->message, sizeof manager->message,
                      "The file's scans (%d so far) take far more decoding than its size "
                      "accounts for",
                      decoder->input_scan_number);
        std::longjmp(manager->jump, 1);
    }
}

void InstallErrorManager(ErrorManager& manager, jpeg_common_struct& info) {
    info.err = jpeg_std_error(&manager.pub);
    manager.pub.error_exit = Fail;
    manager.pub.emit_message = EmitMessage;
}

// Runs libjpeg calls under the error manager's jump point. Kept out of line so that the jump
// lands in a frame of its own: the caller's objects live in memory, untouched by the jump.
[[gnu::noinline]] bool RunGuarded(ErrorManager& manager, const std::function<void()>& calls) {
    if (setjmp(manager.jump) != 0) {
        return false;
    }
    calls();
    return true;
}

[[noreturn]] void Throw(const ErrorManager& manager) {
    throw ImageError(std::string(manager.message) + ".", manager.pub.msg_code == JERR_NO_SOI
                                                             ? ImageFailure::NotPicture
                                                             : ImageFailure::Damaged);
}

// Adobe's CMYK files store the inks inverted (0 = full ink), others plainly.
void CmykToBgr(const JSAMPLE* cmyk, std::uint8_t* bgr, int width, bool inverted) {
    for (int x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        const auto paper = [&](int i) { return inverted ? cmyk[i] : 255 - cmyk[i]; };
        const int black = paper(3);
        bgr[0] = static_cast<std::uint8_t>(paper(2) * black / 255);
        bgr[1] = static_cast<std::uint8_t>(paper(1) * black / 255);
        bgr[2] = static_cast<std::uint8_t>(paper(0) * black / 255);
    }
}

struct Decoder {
    Decoder() {
        InstallErrorManager(errors, *reinterpret_cast<jpeg_common_struct*>(&info));
        if (!RunGuarded(errors, [this] { jpeg_create_decompress(&info); })) {
            Throw(errors);
        }
        budget.pub.progress_monitor = CountScans;
        info.progress = &budget.pub;
        info.mem->max_memory_to_use = kMaxImagePixels * 4;
    }
    ~Decoder() { jpeg_destroy_decompress(&info); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    ErrorManager errors{};
    ScanBudget budget{};
    jpeg_decompress_struct info{};
};

// libjpeg's output goes to the file through a buffer of its own size; once a write has failed
// the rest is not encoded.
struct Destination {
    jpeg_destination_mgr pub; // first: libjpeg hands back a pointer to it
    const platform::WritePieces* write = nullptr;
    std::vector<JOCTET> buffer = std::vector<JOCTET>(64 * 1024);
    bool failed = false;

    static Destination& Of(j_compress_ptr info) {
        return *reinterpret_cast<Destination*>(info->dest);
    }
    void Reset() {
        pub.next_output_byte = buffer.data();
        pub.free_in_buffer = buffer.size();
    }
    void Hand(std::size_t size) {
        const std::span<const char> piece(reinterpret_cast<const char*>(buffer.data()), size);
        failed = failed || !(*write)(std::span(&piece, 1));
    }
};

void StartDestination(j_compress_ptr info) {
    Destination::Of(info).Reset();
}

// Stops the encoder with a jump when the file refuses the data: there is no use encoding more.
boolean EmptyDestination(j_compress_ptr info) {
    Destination& destination = Destination::Of(info);
    destination.Hand(destination.buffer.size());
    if (destination.failed) {
        auto* manager = reinterpret_cast<ErrorManager*>(info->err);
        std::snprintf(manager->message, sizeof manager->message, "The file cannot be written");
        std::longjmp(manager->jump, 1);
    }
    destination.Reset();
    return TRUE;
}

void TerminateDestination(j_compress_ptr info) {
    Destination& destination = Destination::Of(info);
    destination.Hand(destination.buffer.size() - destination.pub.free_in_buffer);
}

struct Encoder {
    Encoder() {
        InstallErrorManager(errors, *reinterpret_cast<jpeg_common_struct*>(&info));
        if (!RunGuarded(errors, [this] { jpeg_create_compress(&info); })) {
            Throw(errors);
        }
    }
    ~Encoder() { jpeg_destroy_compress(&info); }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ErrorManager errors{};
    jpeg_compress_struct info{};
};

} // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
    Decoder decoder;
    jpeg_decompress_struct& info = decoder.info;
    if (!RunGuarded(decoder.errors, [&] {
            jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                         static_cast<unsigned long>(bytes.size()));
            jpeg_read_header(&info, TRUE);
        })) {
        Throw(decoder.errors);
    }
    CheckImageSize(QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height)));
    std::int64_t blocks = 0;
    for (int i = 0; i < info.num_components; ++i) {
        blocks +=
            std::int64_t{info.comp_info[i].width_in_blocks} * info.comp_info[i].height_in_blocks;
    }
    decoder.budget.blocksLeft = kFreePasses * blocks + kBlocksPerByte * bytes.size();

    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // libjpeg turns greyscale and YCbCr into blue-green-red itself, but not CMYK.
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    QImage image = platform::NewBgrImage(
        QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height)));
    std::vector<JSAMPLE> cmykRow(cmyk ? info.image_width * 4 : 0);
    if (image.isNull()) {
        throw ImageError("There is not enough memory for the image.", ImageFailure::TooLarge);
    }
    if (!RunGuarded(decoder.errors, [&] {
            jpeg_start_decompress(&info);
            while (info.output_scanline < info.output_height) {
                const int y = static_cast<int>(info.output_scanline);
                JSAMPROW row = cmyk ? cmykRow.data() : image.scanLine(y);
                jpeg_read_scanlines(&info, &row, 1);
                if (cmyk) {
                    CmykToBgr(cmykRow.data(), image.scanLine(y), image.width(),
                              info.saw_Adobe_marker);
                }
            }
            jpeg_finish_decompress(&info);
        })) {
        Throw(decoder.errors);
    }
    return image;
}

void EncodeJpeg(const QImage& image, int quality, const platform::WritePieces& write) {
    const QImage bgr = image.convertedTo(QImage::Format_BGR888);
    Encoder encoder;
    Destination destination{};
    destination.write = &write;
    destination.pub.init_destination = StartDestination;
    destination.pub.empty_output_buffer = EmptyDestination;
    destination.pub.term_destination = TerminateDestination;
    jpeg_compress_struct& info = encoder.info;
    if (!RunGuarded(encoder.errors, [&] {
            info.dest = &destination.pub;
            info.image_width = static_cast<JDIMENSION>(bgr.width());
            info.image_height = static_cast<JDIMENSION>(bgr.height());
            info.input_components = 3;
            info.in_color_space = JCS_EXT_BGR;
            jpeg_set_defaults(&info);
            jpeg_set_quality(&info, quality, TRUE);
            jpeg_start_compress(&info, TRUE);
            while (info.next_scanline < info.image_height) {
                auto row =
                    const_cast<JSAMPROW>(bgr.constScanLine(static_cast<int>(info.next_scanline)));
                jpeg_write_scanlines(&info, &row, 1);
            }
            jpeg_finish_compress(&info);
        })) {
        // The file's own reason is reported by whoever gave write.
        if (destination.failed) {
            return;
        }
        Throw(encoder.errors);
    }
}

} // namespace tw
