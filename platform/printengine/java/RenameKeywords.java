import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;

/**
 * Renames the methods kw_if, kw_do, kw_int, kw_new and kw_for of a class file
 * to if, do, int, new and for: names the VM accepts but javac does not.
 * Only the constant pool's UTF-8 entries change; every other part of the
 * class refers to them by index, so the rest is copied as it is.
 *
 * java RenameKeywords.java IN.class OUT.class
 */
public class RenameKeywords {
    public static void main(String[] args) throws IOException {
        byte[] result;
        try (DataInputStream in = new DataInputStream(new FileInputStream(args[0]))) {
            ByteArrayOutputStream buffer = new ByteArrayOutputStream();
            DataOutputStream out = new DataOutputStream(buffer);
            int magic = in.readInt();
            if (magic != 0xCAFEBABE)
                throw new IOException(args[0] + " is no class file");
            out.writeInt(magic);
            out.writeShort(in.readUnsignedShort()); // minor
            out.writeShort(in.readUnsignedShort()); // major
            int count = in.readUnsignedShort();
            out.writeShort(count);
            int renamed = 0;
            for (int i = 1; i < count; i++) {
                int tag = in.readUnsignedByte();
                out.writeByte(tag);
                switch (tag) {
                case 1: { // Utf8
                    String s = in.readUTF();
                    if (s.startsWith("kw_") && (s.equals("kw_if") || s.equals("kw_do") || s.equals("kw_int")
                                                || s.equals("kw_new") || s.equals("kw_for"))) {
                        s = s.substring(3);
                        renamed++;
                    }
                    out.writeUTF(s);
                    break;
                }
                case 3: case 4: // Integer, Float
                    out.writeInt(in.readInt());
                    break;
                case 5: case 6: // Long, Double: two slots
                    out.writeLong(in.readLong());
                    i++;
                    break;
                case 7: case 8: case 16: case 19: case 20: // Class, String, MethodType, Module, Package
                    out.writeShort(in.readUnsignedShort());
                    break;
                case 9: case 10: case 11: case 12: case 17: case 18: // refs, NameAndType, Dynamic, InvokeDynamic
                    out.writeShort(in.readUnsignedShort());
                    out.writeShort(in.readUnsignedShort());
                    break;
                case 15: // MethodHandle
                    out.writeByte(in.readUnsignedByte());
                    out.writeShort(in.readUnsignedShort());
                    break;
                default:
                    throw new IOException("unknown constant pool tag " + tag);
                }
            }
            if (renamed == 0)
                throw new IOException("no method to rename in " + args[0]);
            in.transferTo(out);
            out.flush();
            result = buffer.toByteArray();
        }
        try (FileOutputStream f = new FileOutputStream(args[1])) {
            f.write(result);
        }
    }
}
