#pragma once
// Keys made once with ssh-keygen and openssl for the tests, kept here as
// they came out, and the wrappings in which a private key must not pass
// for a public one.

#include <string>
#include <string_view>

#include "base/base64.h"

namespace strato::test {

// ssh-keygen -t ed25519 -C ann@laptop (the .pub file, its final line end included)
inline const std::string kEd25519PublicLine =
    "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIIYlGHvf3KG6Yk7+Ct5ag+gyq9ud/IYAQA3l0N/Ki7Nl ann@laptop\n";

// ssh-keygen -t rsa -b 2048 -C ann@desk
inline const std::string kRsaPublicLine =
    "ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAABAQCyqrfRqjr44sj7cpaFR24pkkbq+dmJ6l1pUOswch1a5A0aPMtXuRloA63G"
    "Y64KofIjD7ZZmT7riEopwkXj4a/pMBq5NbOkYu894zjnsFWRCOMdjIUMBS+8LtiyPbjsjycnQL1JrHrmoVyhM2ifvYQSia3H"
    "HRVgFzTX4ewu06qxaSFa0lzE+eBmK9AalRrVOkBgOSkTAiCMwYGWgs0G7JTC5pCoXeQTvweXA8qGKQ7e4Xl56e9nluEc5qhP"
    "VGRp7hzd8HSjaFvcT8BsPw6vHfTssduaF6EoaG8vizLeWzd7iq8ihfMrov2Ns+6cSM2+MzMRs6SY+ymwQa8gB3yMXyjv ann"
    "@desk\n";

// ssh-keygen -t ecdsa -b 256 -C '': the empty comment leaves a blank at the end
inline const std::string kEcdsaPublicLine =
    "ecdsa-sha2-nistp256 AAAAE2VjZHNhLXNoYTItbmlzdHAyNTYAAAAIbmlzdHAyNTYAAABBBEz6GaFdYraWjBRjRqTCj1qn"
    "qicp6d0/+l5HFbCm6RUFrY/9dMTjnxLFunzxPPKGVhM7Ut88Bplxj0k0h/z08l4= \n";

// ssh-keygen -t dsa -C old
inline const std::string kDsaPublicLine =
    "ssh-dss AAAAB3NzaC1kc3MAAACBAJusV/eLbnvz6bFXxIIBVOjkdOUIdI9CB+aZGDkZEacqX7lnGBBWenIIl6btYwAUXZvl"
    "OzxOtXDWUIPCMuFV+3tub90/W3kjcVJedNUY8aEyL+28qYWrn71PUmeiqtMa8bk1ty/5QLLg2f2ImtC7tBXAsQsqVHRNOX2C"
    "i+qRKgFdAAAAFQCkln/1/4qsC8NWjtEbAa0efhOyMQAAAIBwV0P4zEGlMqM/g+hGragQlRWMKdJ4vqPwdslIZwbrtqGNCWm/"
    "O3TJBGTBNNfEkOQrGMeMfrxXPy/XppFG10jKaEAzEV2O9njDpiSvxrmuCbEzAaYidSIX28H93dipt4wQev4DJtJYEZk2MFi0"
    "GB4WiY4fvzoMY8TnMaljs/K2aAAAAIBKz14cP4wUNhZW3fBp5TOZhB4jZnDOM2uuX7RP/qX9AojvRqxKOux2vFfi6Z8/400Q"
    "7hEnwo7k3Bce/EFjwUaDt8XWzTIKquF1C1xrtb1Ye4DDpyEi1Lcl9qCQTZyviyue/GVSKPpORSVf9/JZTFi0IqCgZp6IN69Y"
    "ktrB+h6dtQ== old\n";

// ssh-keygen -e of the RSA key: the RFC 4716 block
inline const std::string kRsaSsh2Block =
    "---- BEGIN SSH2 PUBLIC KEY ----\n"
    "Comment: \"2048-bit RSA, converted by root@vm from OpenSSH\"\n"
    "AAAAB3NzaC1yc2EAAAADAQABAAABAQCyqrfRqjr44sj7cpaFR24pkkbq+dmJ6l1pUOswch\n"
    "1a5A0aPMtXuRloA63GY64KofIjD7ZZmT7riEopwkXj4a/pMBq5NbOkYu894zjnsFWRCOMd\n"
    "jIUMBS+8LtiyPbjsjycnQL1JrHrmoVyhM2ifvYQSia3HHRVgFzTX4ewu06qxaSFa0lzE+e\n"
    "BmK9AalRrVOkBgOSkTAiCMwYGWgs0G7JTC5pCoXeQTvweXA8qGKQ7e4Xl56e9nluEc5qhP\n"
    "VGRp7hzd8HSjaFvcT8BsPw6vHfTssduaF6EoaG8vizLeWzd7iq8ihfMrov2Ns+6cSM2+Mz\n"
    "MRs6SY+ymwQa8gB3yMXyjv\n"
    "---- END SSH2 PUBLIC KEY ----\n";

// ssh-keygen -e -m PKCS8 of the RSA key: SubjectPublicKeyInfo
inline const std::string kRsaPemPublicKey =
    "-----BEGIN PUBLIC KEY-----\n"
    "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAsqq30ao6+OLI+3KWhUdu\n"
    "KZJG6vnZiepdaVDrMHIdWuQNGjzLV7kZaAOtxmOuCqHyIw+2WZk+64hKKcJF4+Gv\n"
    "6TAauTWzpGLvPeM457BVkQjjHYyFDAUvvC7Ysj247I8nJ0C9Sax65qFcoTNon72E\n"
    "Eomtxx0VYBc01+HsLtOqsWkhWtJcxPngZivQGpUa1TpAYDkpEwIgjMGBloLNBuyU\n"
    "wuaQqF3kE78HlwPKhikO3uF5eenvZ5bhHOaoT1Rkae4c3fB0o2hb3E/AbD8Orx30\n"
    "7LHbmhehKGhvL4sy3ls3e4qvIoXzK6L9jbPunEjNvjMzEbOkmPspsEGvIAd8jF8o\n"
    "7wIDAQAB\n"
    "-----END PUBLIC KEY-----\n";

// ssh-keygen -e -m PEM of the RSA key: PKCS #1 RSAPublicKey
inline const std::string kRsaPemRsaPublicKey =
    "-----BEGIN RSA PUBLIC KEY-----\n"
    "MIIBCgKCAQEAsqq30ao6+OLI+3KWhUduKZJG6vnZiepdaVDrMHIdWuQNGjzLV7kZ\n"
    "aAOtxmOuCqHyIw+2WZk+64hKKcJF4+Gv6TAauTWzpGLvPeM457BVkQjjHYyFDAUv\n"
    "vC7Ysj247I8nJ0C9Sax65qFcoTNon72EEomtxx0VYBc01+HsLtOqsWkhWtJcxPng\n"
    "ZivQGpUa1TpAYDkpEwIgjMGBloLNBuyUwuaQqF3kE78HlwPKhikO3uF5eenvZ5bh\n"
    "HOaoT1Rkae4c3fB0o2hb3E/AbD8Orx307LHbmhehKGhvL4sy3ls3e4qvIoXzK6L9\n"
    "jbPunEjNvjMzEbOkmPspsEGvIAd8jF8o7wIDAQAB\n"
    "-----END RSA PUBLIC KEY-----\n";

// openssl genpkey -algorithm ed25519: a PKCS #8 private key in PEM
inline const std::string kEd25519PrivatePkcs8 =
    "-----BEGIN PRIVATE KEY-----\n"
    "MC4CAQAwBQYDK2VwBCIEILrGfqRBheNbzVC3ymc3iBQnOezipHEiKmOz+HfffrI7\n"
    "-----END PRIVATE KEY-----\n";

// The text in UTF-16 without a byte order mark (ASCII text only).
inline std::string utf16(std::string_view ascii, bool bigEndian) {
  std::string out;
  for (char c : ascii) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return out;
}

// The base64 lines between a PEM block's armour lines, with their line ends.
inline std::string pemBody(std::string_view pem) {
  pem.remove_prefix(pem.find('\n') + 1);
  return std::string(pem.substr(0, pem.rfind("-----END")));
}

// The DER bytes of a PEM block.
inline std::string pemDer(std::string_view pem) { return base64Decode(pemBody(pem)).first; }

}  // namespace strato::test
