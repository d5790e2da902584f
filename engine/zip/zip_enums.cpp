#include "engine/zip/zip_enums.h"

namespace zep {

Text CompressionMethodName(TZipCompressionMethod method) {
    using enum TZipCompressionMethod;
    switch (method) {
        case cmStored: return u"Stored";
        case cmShrunk: return u"Shrunk";
        case cmReduced1:
        case cmReduced2:
        case cmReduced3:
        case cmReduced4: return u"Reduced";
        case cmImploded: return u"Imploded";
        case cmTokenized: return u"Tokenized";
        case cmDeflated: return u"Deflated";
        case cmEnhancedDeflated: return u"Enhanced Deflation";
        case cmDCLImploded: return u"DCL Imploded";
        case cmBzip2: return u"Bzip2";
        case cmLZMA: return u"LZMA";
        case cmIBMTerse: return u"IBM Terse";
        case cmIBMLZ77: return u"IBM LZ77";
        case cmJPEG: return u"JPEG";
        case cmWavPack: return u"WavPack";
        case cmPPMd: return u"PPMd";
    }
    return FromUtf8(Format("Unknown (%d)", static_cast<int>(method)));
}

}  // namespace zep
