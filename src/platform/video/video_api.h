#pragma once

// The narrow C interface of the video module, a library of its own that the game loads on the
// first video, so that no start pays for linking the decoders.

#ifdef __cplusplus
extern "C" {
#endif

/// An open video file.
typedef struct ZelloraVideo ZelloraVideo;

typedef struct ZelloraVideoInfo {
  int width;
  int height;
  /// The stream's own count, or its length times its rate when it keeps none.
  int frameCount;
  double frameRate;
  int hasAudio;
} ZelloraVideoInfo;

typedef struct ZelloraVideoApi {
  /// kZelloraVideoVersion of the module's build.
  int version;
  /// Sound comes out as interleaved signed 16-bit samples at `sampleRate` with `channels`. None,
  /// with the reason in `error`, when the file cannot be played.
  ZelloraVideo* (*open)(const char* path, int sampleRate, int channels, char* error, int errorSize);
  void (*info)(const ZelloraVideo* video, ZelloraVideoInfo* info);
  /// Writes the last frame due at `seconds` as width x height RGBA pixels: 1 when it wrote one, 0
  /// when the one shown stays (not due yet, or the end), -1 when the stream is damaged.
  int (*frame)(ZelloraVideo* video, double seconds, unsigned char* rgba);
  /// Writes up to `frames` sample frames; how many it wrote, 0 at the end, -1 when damaged.
  int (*audio)(ZelloraVideo* video, short* samples, int frames);
  void (*close)(ZelloraVideo* video);
} ZelloraVideoApi;

enum { kZelloraVideoVersion = 1 };

/// The module's one entry point.
const ZelloraVideoApi* zellora_video_api(void);

#ifdef __cplusplus
}
#endif
