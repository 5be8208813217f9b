/*
 * Makes short-lived P-256 certificates for TLS tests with OpenSSL and hands them out as PEM text
 * together with their keys. Authorities, self-signed certificates and issued ones share one
 * builder, which differs by role in the signer and the extensions. An issuer is read back from its
 * own PEM text, so no OpenSSL object outlives a call.
 */
#include "tests/support/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Memory = std::unique_ptr<BIO, decltype(&BIO_free)>;

// OpenSSL reports failure as a null pointer or 0, and this turns both into an exception. The
// result passes through, so calls can be wrapped in place.
template <class T>
T Checked(T made, const char* what) {
  if (!made) throw std::runtime_error(std::string("cannot ") + what);
  return made;
}

// The BIO reads the string's own bytes without copying them, so the string must outlive it.
Memory Reading(const std::string& pem) { return {BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free}; }

std::string Text(const std::function<int(BIO*)>& write) {
  const Memory memory(BIO_new(BIO_s_mem()), BIO_free);
  Checked(write(memory.get()), "write PEM");
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &bytes);
  // The bytes belong to the BIO, so they are copied into the string before it is freed.
  return {bytes, static_cast<size_t>(size)};
}

void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // The key identifiers are worked out from the certificates named here, so the subject's public
  // key must already be set.
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = Checked(X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str()), "make an extension");
  X509_add_ext(certificate, extension, -1);
  // X509_add_ext() stores a copy, so this one is still ours to free.
  X509_EXTENSION_free(extension);
}

/// Signed by `issuer`, or by itself when there is none.
TestCertificate Make(std::string_view name, bool isAuthority, const TestCertificate* issuer) {
  // Counts up across calls, because an issuer and a serial number together identify a certificate.
  static long serial = 1;
  const Key key(Checked(EVP_EC_gen("P-256"), "make a key"), EVP_PKEY_free);
  const Certificate made(Checked(X509_new(), "make a certificate"), X509_free);
  X509* certificate = made.get();
  // Versions count from zero: 2 means version 3, which extensions need.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial++);
  // Valid from a minute ago, so a clock slightly behind still accepts it, and for an hour from
  // now.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key.get());
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(std::string(name).c_str()), -1, -1, 0);

  Key signingKey(nullptr, EVP_PKEY_free);
  Certificate signer(nullptr, X509_free);
  if (issuer) {
    signingKey.reset(Checked(PEM_read_bio_PrivateKey(Reading(issuer->key).get(), nullptr, nullptr, nullptr), "read"));
    signer.reset(Checked(PEM_read_bio_X509(Reading(issuer->certificate).get(), nullptr, nullptr, nullptr), "read"));
  }
  // Without an issuer the certificate names itself as the signer, and its own key signs it below.
  X509* signedBy = issuer ? signer.get() : certificate;
  X509_set_issuer_name(certificate, X509_get_subject_name(signedBy));
  AddExtension(certificate, signedBy, NID_subject_key_identifier, "hash");
  // This copies the issuer's subject key identifier and fails if there is none; certificates made
  // here get theirs in the line above.
  if (issuer) AddExtension(certificate, signedBy, NID_authority_key_identifier, "keyid:always");
  if (isAuthority) {
    AddExtension(certificate, signedBy, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, signedBy, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    AddExtension(certificate, signedBy, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, signedBy, NID_subject_alt_name, "IP:" + std::string(name));
    AddExtension(certificate, signedBy, NID_ext_key_usage, "serverAuth");
  }
  // Signing comes last because the signature covers the names, dates and extensions set above.
  Checked(X509_sign(certificate, issuer ? signingKey.get() : key.get(), EVP_sha256()), "sign");

  return {.certificate = Text([&](BIO* out) { return PEM_write_bio_X509(out, certificate); }),
          .key = Text([&](BIO* out) {
            // Without a cipher the key is written unencrypted, so it can be read back with no
            // passphrase.
            return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
          })};
}

}  // namespace

TestCertificate TestCertificate::Authority(std::string_view name) { return Make(name, true, nullptr); }

TestCertificate TestCertificate::SelfSigned(std::string_view address) { return Make(address, false, nullptr); }

// The new certificate is signed with this one's key, so both PEM texts must be present.
TestCertificate TestCertificate::Issue(std::string_view address) const { return Make(address, false, this); }

}  // namespace Engine
