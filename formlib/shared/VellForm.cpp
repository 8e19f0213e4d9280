// libvellform.so is vellform_core linked whole; the exported print-job calls are marked in
// their own files, everything else stays hidden.
